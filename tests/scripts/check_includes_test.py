"""The include check refuses an include of a target that is not linked, and only that."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-includes.py")

RULES = "\n".join([
    "protocol|protocol||engine",
    "client_data|client/data||protocol",
    "client_net|client/net||client_data,engine_http",
    "client_tests|tests/client||client_net",
    "engine_tests|tests/engine||engine",
]) + "\n"


class IncludeCheckTest(unittest.TestCase):
    def run_checker(self, files):
        with tempfile.TemporaryDirectory() as root:
            build = os.path.join(root, "build")
            os.makedirs(build)
            with open(os.path.join(build, "include-rules.txt"), "w") as f:
                f.write(RULES)
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            return subprocess.run([sys.executable, CHECKER, build, "--root", root],
                                  capture_output=True, text=True)

    def test_includes_of_linked_targets_pass_directly_and_through_others(self):
        result = self.run_checker({
            "protocol/State.h": "#pragma once\n",
            "client/data/Gdb.h": '#include "protocol/State.h"\n',
            "client/net/Client.cpp": '#include "client/data/Gdb.h"\n#include "protocol/State.h"\n',
            "client/net/Client.h": '#include "Local.h"\n',
            "client/net/Local.h": "#pragma once\n",
        })
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_planted_include_upwards_is_refused_with_its_place(self):
        result = self.run_checker({
            "protocol/State.h": '#pragma once\n\n#include "client/data/Gdb.h"\n',
            "client/data/Gdb.h": "#pragma once\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("protocol/State.h:3: protocol includes client/data/Gdb.h of client_data",
                      result.stdout)

    def test_an_include_beside_the_file_counts_too(self):
        result = self.run_checker({
            "client/data/Gdb.h": '#include "../net/Client.h"\n',
            "client/net/Client.h": "#pragma once\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertIn("client_data includes ../net/Client.h of client_net", result.stdout)

    def test_test_suites_share_fixtures_but_not_product_code_they_do_not_link(self):
        result = self.run_checker({
            "tests/engine/Fixture.h": "#pragma once\n",
            "tests/client/ATest.cpp": '#include "tests/engine/Fixture.h"\n',
            "tests/engine/BTest.cpp": '#include "client/data/Gdb.h"\n',
            "client/data/Gdb.h": "#pragma once\n",
        })
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.count("includes"), 1, result.stdout)
        self.assertIn("tests/engine/BTest.cpp:1: engine_tests", result.stdout)


if __name__ == "__main__":
    unittest.main()
