#!/usr/bin/python3
"""Reads the test cases of a JUnit file for ./dev: ctest's (--output-junit) or a Qt Test
program's (-o FILE,junitxml).

   junit_cases.py JUNIT_FILE [--limits TESTS_JSON]   one "STATUS<tab>NAME<tab>DETAIL" a case
   junit_cases.py JUNIT_FILE --output NAME          what that one case printed

STATUS is passed, skipped (DETAIL: why) or failed (DETAIL: how, where it is known). A test that
ctest could not run at all, for want of its program, say, failed. A test that ctest ended at its
time limit (TESTS_JSON, from ctest --show-only=json-v1, gives each test's limit) failed as timed
out; ctest's JUnit file says no more of it than of any other failure. GoogleTest's note on a
parameter ("  # GetParam() = ...") is left out of NAME. Why a test of ctest's was skipped is in
its output: GoogleTest's message after its "Skipped" line, or a test script's "SKIP:" line.
"""
import argparse
import json
import sys
import xml.etree.ElementTree as tree


def one_line(text):
    return " ".join(text.split())


def skip_reason(output):
    lines = output.splitlines()
    for i, line in enumerate(lines):
        if line.endswith(": Skipped") and i + 1 < len(lines) and lines[i + 1].strip():
            return lines[i + 1]
    for line in lines:
        if line.startswith("SKIP: "):
            return line[len("SKIP: "):]
    return ""


def time_limits(tests_json):
    """Each test's TIMEOUT, by its name, from ctest's JSON listing of the tests."""
    with open(tests_json, encoding="utf-8") as listing:
        tests = json.load(listing).get("tests", [])
    limits = {}
    for test in tests:
        for prop in test.get("properties", []):
            if prop.get("name") == "TIMEOUT":
                limits[test["name"]] = float(prop["value"])
    return limits


def failure_detail(case, limits):
    failure = case.find("failure")
    message = failure.get("message", "") if failure is not None else ""
    seconds = float(case.get("time", "0"))
    limit = limits.get(case.get("name", ""))
    # ctest ends a test at its limit, so that only a test ended so has taken that long.
    if limit is not None and seconds >= limit:
        return "timed out after %.0f s (limit %.0f s)" % (seconds, limit)
    return message or "after %.0f s" % seconds


def status_of(case, limits):
    """(STATUS, DETAIL) of one test case."""
    skipped = case.find("skipped")
    from_ctest = case.get("status") is not None
    if case.find("failure") is not None or case.get("status") == "fail":
        return "failed", failure_detail(case, limits)
    if skipped is None:
        return "passed", ""
    message = skipped.get("message", "")
    if from_ctest and not message.startswith("SKIP_"):
        # ctest did not run it: "Unable to find executable", and the like.
        return "failed", "did not run: " + (message or "no reason given")
    if from_ctest:
        message = skip_reason(case.findtext("system-out") or "")
    return "skipped", message or "no reason given"


def name_of(case):
    return case.get("name", "").split("  # ")[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("junit_file")
    parser.add_argument("--limits", help="ctest --show-only=json-v1 of the same tests")
    parser.add_argument("--output", metavar="NAME", help="print what this case printed")
    arguments = parser.parse_args()
    cases = tree.parse(arguments.junit_file).getroot().iter("testcase")
    if arguments.output is not None:
        for case in cases:
            if name_of(case) == arguments.output:
                sys.stdout.write(case.findtext("system-out") or "")
        return
    limits = time_limits(arguments.limits) if arguments.limits else {}
    for case in cases:
        status, detail = status_of(case, limits)
        print("\t".join((status, one_line(name_of(case)), one_line(detail))))


if __name__ == "__main__":
    main()
