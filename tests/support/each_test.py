#!/usr/bin/env python3
"""Runs each test of a GoogleTest program that matches a filter in a process of its own, as the
other tests are run, and fails if any fails: python3 each_test.py PROGRAM FILTER"""
import subprocess
import sys


def main():
    program, pattern = sys.argv[1], sys.argv[2]
    listing = subprocess.run([program, "--gtest_list_tests", f"--gtest_filter={pattern}"],
                             check=True, capture_output=True, text=True).stdout
    names, suite = [], ""
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif line.strip():
            names.append(suite + line.split("#")[0].strip())
    if not names:
        print(f"no test matches {pattern}")
        return 1
    failed = [name for name in names
              if subprocess.run([program, f"--gtest_filter={name}"]).returncode != 0]
    for name in failed:
        print(f"FAILED: {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
