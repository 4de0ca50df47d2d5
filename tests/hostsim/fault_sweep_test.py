#!/usr/bin/env python3
"""The fault sweep judges a failed statement by the command and the statement.

A sound recovery is allowed for the command that makes it, whatever the
scenario's file is called; the same statement under another command, a call
that ends otherwise than its scenario expects, or a text that should have been
shown and was not, is a fault. Last, a copy of an example under another name
is swept whole and passes as the example does.

usage: fault_sweep_test.py SOURCE_DIR TARVOS_SIM MODULE
"""
import importlib.util
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

MODULE = sys.argv.pop(3) if len(sys.argv) > 3 else None
SIM = sys.argv.pop(2) if len(sys.argv) > 2 else None
SOURCE = pathlib.Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else pathlib.Path(".").resolve()
SWEEP = SOURCE / "scripts" / "fault-sweep.py"


def load_sweep():
    spec = importlib.util.spec_from_file_location("fault_sweep", SWEEP)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


sweep = load_sweep()

PLAN_SAVE = "DECLARE @XactAbort int = @@OPTIONS & 16384\rSET XACT_ABORT ON\rBEGIN TRY\rBEGIN TRANSACTION\r..."
ICON_SET = "SELECT SadaIkonek FROM TabUziv WHERE LoginName=SUSER_SNAME()"
CATALOGUE = "SELECT name FROM sys.tables"


def run_with(overview, command, sql, result, text_shown, expect="ok"):
    """A tarvos-sim run whose faulted call ended so."""
    verdict = {"call": 1, "statement": 3, "overview": overview, "command": command, "reached": True,
               "result": result, "textShown": text_shown, "expect": expect, "sql": sql}
    return subprocess.CompletedProcess([], 0, "--- call 1\nfault: " + json.dumps(verdict) + "\n", "")


class Judge(unittest.TestCase):
    def test_a_sound_recovery_is_judged_by_its_command_and_statement(self):
        cases = [
            # (overview, command, sql, result, textShown, expect, faults)
            (59, 1301, PLAN_SAVE, "ok", True, "ok", []),
            (59, 4711, PLAN_SAVE, "ok", True, "ok", []),
            (11802, 1401, PLAN_SAVE, "ok", True, "ok", ["the call succeeded"]),
            (134, 1601, ICON_SET, "ok", False, "ok", []),
            (871, -1, CATALOGUE, "ok", True, "ok", []),
            (871, -3, CATALOGUE, "ok", True, "ok", ["the call succeeded"]),
            (871, -3, CATALOGUE, "fail", False, "ok", ["the call failed without the database's text"]),
            (871, -1, CATALOGUE, "ok", False, "ok", ["the database's text was not shown"]),
            (59, 1301, PLAN_SAVE, "fail", False, "ok",
             ["the call ended fail, the scenario expects ok", "the database's text was not shown"]),
            (871, -3, CATALOGUE, "fail", True, "ok", []),
        ]
        for overview, command, sql, result, shown, expect, faults in cases:
            with self.subTest(command=f"{overview}/{command}", sql=sql[:20], result=result, shown=shown):
                self.assertEqual(sweep.judge(run_with(overview, command, sql, result, shown, expect)), faults)


@unittest.skipUnless(SIM and MODULE, "needs tarvos-sim and the module")
class RenamedExample(unittest.TestCase):
    def test_a_copy_of_an_example_under_another_name_is_swept_as_sound(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder) / "plan-editor-of-another-order.json"
            shutil.copyfile(SOURCE / "examples" / "orders-plan-editor.json", copy)
            result = subprocess.run([sys.executable, str(SWEEP), "--sim", SIM, "--module", MODULE, str(copy)],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
