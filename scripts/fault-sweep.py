#!/usr/bin/env python3
"""Fails each SQL statement of each call of a tarvos-sim scenario in turn.

Usage: fault-sweep.py --sim TARVOS_SIM --module MODULE SCENARIO.json...

The scenario first runs as it is, and must pass, to learn how many statements
each call sends. Then, for every call C and statement N, tarvos-sim runs it
again with --fail-statement C:N under the sanitizers. Each run must:
  - end without a crash or a sanitizer report, and with exit code 0, which
    tarvos-sim gives only when every other call met its expectation and no
    call left a transaction or a window open or SQL unanswered;
  - reach the statement (the call without the fault sent it);
  - fail the call with the database's text in its error or shown to the user,
    unless the statement is on ALLOWED for the call's command: then the call's
    result must be what the scenario expects of it.
"""

import argparse
import concurrent.futures
import fnmatch
import json
import os
import re
import subprocess
import sys
from pathlib import Path

# Statements whose failure the module rightly gets over, keyed by the command
# of the call ("OVERVIEW/COMMAND" as the host gives them, a shell pattern) and
# by what the statement is (a pattern searched in its SQL), so that every
# scenario of the same command is judged alike. Such a call must end as the
# scenario expects it to; when `shown`, the database's text must still have
# reached the user. Keep it small; each entry says why. A command on one of
# the host's overviews is a row of TabExtKom, whose ID each database numbers
# its own way: there the overview and the statement say which command it is.
ALLOWED = [
    # Every call reads the user's icon set; any error there sets it to 0, the
    # default set, and the call goes on without a word.
    ("*/*", r"^SELECT SadaIkonek FROM ", False),
    # The order tree's query failing is shown through the host's error dialog
    # and the window opens with an empty tree.
    ("59/*", r"^exec GEP_GenerujStromZak ", True),
    # In the plan editor, the proposal of dates and the save run in the
    # window's handlers: the host reports the error (the save batch rolls
    # itself back) and the window stays open; the command then refreshes the
    # overview and ends normally.
    ("59/*", r"^IF OBJECT_ID\('tempdb\.\.#GtabPlanData'\) ", True),
    ("59/*", r"^DECLARE @XactAbort int = @@OPTIONS & 16384\rSET XACT_ABORT ON\rBEGIN TRY\r", True),
    # An attended installation (command -1 of the plug-in list) runs in its
    # window's handlers: a failure ends the run (the version stays unfinished)
    # and the host shows the text; the call itself ends normally. Statements
    # before the window fail it.
    ("871/-1", r"", True),
]

SANITIZER_REPORT = re.compile(r"Sanitizer|runtime error:")
COUNTS = re.compile(r"^statements per call:((?: \d+)*)$", re.MULTILINE)
VERDICT = re.compile(r"^fault: (\{.*\})$", re.MULTILINE)
RUN_TIMEOUT = 120
TIMED_OUT = "timed out"  # the exit code of a run that did not end


def sanitizer_environment():
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = "detect_leaks=1:halt_on_error=1:abort_on_error=0"
    env["UBSAN_OPTIONS"] = "halt_on_error=1:print_stacktrace=1"
    return env


def run_sim(args, scenario, *options):
    command = [args.sim, "--module", args.module, *options, str(scenario)]
    try:
        return subprocess.run(command, capture_output=True, text=True, timeout=RUN_TIMEOUT,
                              env=sanitizer_environment())
    except subprocess.TimeoutExpired as e:
        # A window that never closes, or a loop: a fault of the run like any other.
        output = e.stdout.decode(errors="replace") if isinstance(e.stdout, bytes) else (e.stdout or "")
        return subprocess.CompletedProcess(command, TIMED_OUT, output, f"{TIMED_OUT} after {RUN_TIMEOUT} s\n")


def allowance(verdict):
    """None, or whether the database's text must still be shown."""
    command = f"{verdict['overview']}/{verdict['command']}"
    for commands, statement, shown in ALLOWED:
        if fnmatch.fnmatchcase(command, commands) and re.search(statement, verdict["sql"]):
            return shown
    return None


def judge(run):
    """The faults of one run with a failed statement; empty when it is sound."""
    faults = []
    if SANITIZER_REPORT.search(run.stderr):
        faults.append("sanitizer report")
    if run.returncode == TIMED_OUT:
        return faults + [TIMED_OUT]
    if run.returncode != 0:
        faults.append(f"exit code {run.returncode}")
    found = VERDICT.search(run.stdout)
    if not found:
        return faults + ["no verdict"]
    verdict = json.loads(found.group(1))
    if not verdict["reached"]:
        return faults + ["the call did not send the statement"]
    if verdict["result"] == "fail" and verdict["textShown"]:
        return faults
    shown = allowance(verdict)
    if shown is None:
        faults.append("the call " + ("failed without the database's text" if verdict["result"] == "fail"
                                     else "succeeded"))
        return faults
    if verdict["expect"] and verdict["result"] != verdict["expect"]:
        faults.append(f"the call ended {verdict['result']}, the scenario expects {verdict['expect']}")
    if shown and not verdict["textShown"]:
        faults.append("the database's text was not shown")
    return faults


def sweep(args, scenario):
    """Prints one line per run; returns the number of unsound runs."""
    clean = run_sim(args, scenario, "--count-statements")
    counts = COUNTS.search(clean.stdout)
    if clean.returncode != 0 or not counts:
        print(f"{scenario.name}: the scenario fails without a fault\n{clean.stdout}{clean.stderr}")
        return 1
    faults = [f"{call}:{n}" for call, count in enumerate(map(int, counts.group(1).split()), 1)
              for n in range(1, count + 1)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = list(pool.map(lambda fault: run_sim(args, scenario, "--fail-statement", fault), faults))
    unsound = 0
    for fault, run in zip(faults, runs):
        problems = judge(run)
        print(f"{scenario.name} statement {fault}: {'; '.join(problems) if problems else 'sound'}")
        if problems:
            unsound += 1
            print(run.stdout + run.stderr)
    return unsound


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sim", required=True)
    parser.add_argument("--module", required=True)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("scenarios", nargs="+", type=Path)
    args = parser.parse_args()
    unsound = sum(sweep(args, scenario) for scenario in args.scenarios)
    if unsound:
        print(f"{unsound} run(s) unsound")
    return 1 if unsound else 0


if __name__ == "__main__":
    sys.exit(main())
