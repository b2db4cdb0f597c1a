#!/usr/bin/python3
"""The JUnit reader of ./dev on JUnit files that ctest and a Qt Test program wrote: each case's
status, name and detail as ./dev counts and shows them, and what one case printed.

   junit_cases_test.py JUNIT_CASES_PY
"""
import os
import subprocess
import sys
import unittest

READER = sys.argv.pop(1)
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "junit")


def read(*arguments):
    return subprocess.run([sys.executable, READER, *arguments], check=True, capture_output=True,
                          text=True).stdout


def fixture(name):
    return os.path.join(FIXTURES, name)


def cases(junit_file, *arguments):
    return [tuple(line.split("\t")) for line in read(fixture(junit_file), *arguments).splitlines()]


class CtestJunitFile(unittest.TestCase):
    """ctest's JUnit file, written by ctest 3.25 for GoogleTest cases and test scripts."""

    def test_each_case_is_told_as_dev_counts_it(self):
        self.assertEqual(cases("ctest.xml", "--limits", fixture("ctest_tests.json")), [
            ("passed", "calc.Digits.Pass", ""),
            ("skipped", "calc.Digits.Skip", "cannot fail when run as root"),
            ("failed", "calc.Digits.Fail", "after 0 s"),
            ("passed", "calc.Files/P.Param/Seven", ""),
            ("passed", "script.passes", ""),
            ("failed", "script.fails", "after 0 s"),
            ("skipped", "script.skips", "weston is not installed"),
            ("failed", "script.hangs", "timed out after 1 s (limit 1 s)"),
            ("failed", "script.missing", "did not run: Unable to find executable"),
        ])

    def test_without_the_limits_a_timeout_is_a_failure_after_its_time(self):
        self.assertIn(("failed", "script.hangs", "after 1 s"), cases("ctest.xml"))

    def test_the_output_of_one_case(self):
        self.assertEqual(read(fixture("ctest.xml"), "--output", "script.fails"),
                         "FAIL: the display reads 7\n")
        self.assertIn("one is not two", read(fixture("ctest.xml"), "--output", "calc.Digits.Fail"))


class QtTestJunitFile(unittest.TestCase):
    """A Qt Test program's own JUnit file, with a function skipped inside a program that passed."""

    def test_a_skipped_function_with_its_reason(self):
        self.assertEqual(cases("qt_test.xml"), [
            ("passed", "initTestCase", ""),
            ("skipped", "resultsAreNotifications(12 + 3 =)", "Qt 6.8 announces the results"),
            ("passed", "everyKeyIsAnswered(12 + 3 =)", ""),
            ("passed", "cleanupTestCase", ""),
        ])


if __name__ == "__main__":
    unittest.main()
