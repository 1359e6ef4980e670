#!/usr/bin/python3
"""The page against the Linux program, screen by screen, pixel for pixel.

The steps below run twice: as an input script into the Linux TVTUTOR (headless, a `shot`
after every step) and as keys and clicks into the page in headless Chromium, where the
canvas must come to show exactly the Linux program's picture of each step. A step whose
screen does not come within the time allowed fails with NAME-ACTUAL.png (the canvas),
NAME-EXPECTED.png and NAME-PAGE.png (the whole page) in the output folder.

    page_test.py BUILD_WEB PACKAGE_DIR OUT_DIR
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import Page, wait_for  # noqa: E402
from PIL import Image  # noqa: E402

SEED = 1
QUERY = "?Q&TVT_SEED=%d&TVT_AUDIO=0" % SEED

# (name, the step that leads to the screen); the first is the title screen as the page
# opens with ?Q.
COURSE = [
    ("title", None),
    ("nauka", "key Enter"),              # NAUKA: the learning menu
    ("lesson", "key Enter"),             # WSTĘP, its first page
    ("lesson-next", "key PgDn"),
    ("lesson-back", "key PgUp"),
    ("help", "click 320 242"),           # the help link "synteza obrazu"
    ("help-closed", "key Esc"),
    ("nauka-again", "key Esc"),
    ("title-again", "key Esc"),
    ("test-chosen", "key Down"),         # TEST
    ("test-menu", "key Enter"),
    ("question", "key Enter"),           # Schemat blokowy: the first question
    ("answer-marked", "key Alt+1"),
    ("answered", "key Enter"),
]


def expected_screens(package, steps, out):
    """The Linux program's picture of every step, by name."""
    script = os.path.join(out, "steps.script")
    with open(script, "w") as f:
        for name, step in steps:
            if step:
                f.write(step + "\n")
            f.write("shot %s\n" % os.path.join(out, name + "-EXPECTED.png"))
    env = dict(os.environ, TVT_VIDEO="headless", TVT_INPUT=script, TVT_SEED=str(SEED),
               TVT_AUDIO="0")
    tvtutor = os.path.join(package, "TVTUTOR")
    r = subprocess.run([tvtutor, "/Q"], cwd=package, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=120)
    if r.returncode != 3:  # 3: the script used up, as every scripted run ends
        sys.exit("TVTUTOR (headless) ended with %d: %s" % (r.returncode, r.stderr.decode()))
    return {name: Image.open(os.path.join(out, name + "-EXPECTED.png")).convert("RGB")
            for name, _ in steps}


def run_steps(page, steps, expected, out, first_timeout):
    passed, failed = 0, 0
    for i, (name, step) in enumerate(steps):
        if step:
            page.act(step)
        got, ok = wait_for(page, expected[name], first_timeout if i == 0 else 15)
        if ok:
            passed += 1
            print("ok   %-14s %s" % (name, step or "(page opened)"))
            continue
        failed += 1
        print("FAIL %-14s %s: the canvas differs from the Linux program's screen"
              % (name, step or "(page opened)"))
        if got is not None:
            got.save(os.path.join(out, name + "-ACTUAL.png"))
        page.screenshot(os.path.join(out, name + "-PAGE.png"))
        break  # the later steps start from a screen that is not there
    return passed, failed


def main():
    build_web, package, out = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(out, exist_ok=True)
    expected = expected_screens(package, COURSE, out)
    page = Page(build_web, QUERY)
    try:
        start = time.time()
        page.navigate()
        passed, failed = run_steps(page, COURSE, expected, out, 60)
        print("title screen %.2f s after navigation (with the test's polling)"
              % (time.time() - start)) if passed else None
        page.screenshot(os.path.join(out, "page.png"))
        ended = page.evaluate("window.tvtEnded === undefined ? null : window.tvtEnded")
        if ended is not None:
            print("FAIL the program ended in the page (status %s)" % ended)
            failed += 1
    finally:
        page.close()
    failed += len(COURSE) - passed - failed if failed else 0
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
