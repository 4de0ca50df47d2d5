#!/usr/bin/env python3
"""The include check refuses a slip between platform's subfolders.

Runs scripts/check-layers.py with the inner layers that platform/CMakeLists.txt
declares over a small tree of one-line headers: includes that follow the order
pass, and an include upward or sideways, or a subfolder that names no place,
fails.

usage: check_layers_test.py SOURCE_DIR
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else pathlib.Path(".").resolve()


def declared_inner():
    text = (SOURCE / "platform" / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"INNER\s+([^\n]+)", text)
    return match.group(1).split()


class InnerLayers(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as root:
            paths = []
            for name, include in files.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f'#include "{include}"\n', encoding="utf-8")
                paths.append(str(path))
            result = subprocess.run(
                [sys.executable, str(SOURCE / "scripts" / "check-layers.py"), "--root", root, "--folder", "platform",
                 "--allowed", "platform", "--inner", *declared_inner(), "--stamp", str(pathlib.Path(root) / "stamp"),
                 "--", *paths],
                capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_includes_down_the_order_pass(self):
        code, errors = self.check({
            "platform/com/A.h": "platform/core/String.h",
            "platform/win/A.h": "platform/core/String.h",
            "platform/ui/A.h": "platform/win/Application.h",
            "platform/automation/A.h": "platform/win/MessageBox.h",
        })
        self.assertEqual((code, errors), (0, ""))

    def test_includes_up_or_sideways_fail(self):
        for name, include in [
            ("platform/core/A.h", "platform/com/Guid.h"),
            ("platform/com/A.h", "platform/win/Application.h"),
            ("platform/win/A.h", "platform/ui/Form.h"),
            ("platform/ui/A.h", "platform/automation/AutoObject.h"),
        ]:
            with self.subTest(name=name):
                code, errors = self.check({name: include})
                self.assertEqual(code, 1)
                self.assertIn(f'may not include "{include}"', errors)

    def test_a_subfolder_without_a_place_fails(self):
        code, errors = self.check({"platform/gfx/A.h": "platform/core/String.h"})
        self.assertEqual(code, 1)
        self.assertIn("platform/gfx is not one of the inner layers", errors)


if __name__ == "__main__":
    unittest.main()
