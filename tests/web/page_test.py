#!/usr/bin/python3
"""The page against the Linux program, screen by screen, pixel for pixel.

The steps below run twice: as an input script into the Linux TVTUTOR (headless, a `shot`
after every step) and as keys and clicks into the page in headless Chromium, where the
canvas must come to show exactly the Linux program's picture of each step. A step whose
screen does not come within the time allowed fails with NAME-ACTUAL.png (the canvas),
NAME-EXPECTED.png and NAME-PAGE.png (the whole page) in the output folder.

    page_test.py BUILD_WEB PACKAGE_DIR OUT_DIR
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page import Page, wait_for  # noqa: E402
from PIL import Image  # noqa: E402

SEED = 1
QUERY = "?Q&TVT_SEED=%d" % SEED

# The test card's clock shows the time of day, which the page takes from the browser.
CLOCK = (355, 225, 500, 262)
IN_RUN = ("FS.analyzePath('/tvt/PATTERN2.EXE').exists && "
          "!FS.analyzePath('/tvt/PATTERN2.DLL').exists")
# The clock's hour digits are drawn (more than one colour where they stand).
HOURS_DRAWN = ("(function(){var d=document.getElementById('canvas').getContext('2d')"
               ".getImageData(359,228,38,29).data;var s=new Set();"
               "for(var i=0;i<d.length;i+=4)s.add(d[i]<<16|d[i+1]<<8|d[i+2]);"
               "return s.size>1})()")
AFTER_RUN = ("FS.analyzePath('/tvt/PATTERN2.DLL').exists && "
             "!FS.analyzePath('/tvt/PATTERN2.EXE').exists")

# (name, the step that leads to the screen, options); the first screen is the title
# screen as the page opens with ?Q. Options: `shot_by` the companion whose own input
# script takes the picture (the step's key is then the companion's, and reaches it in the
# page), `mask` a rectangle left out of the comparison, `check` JavaScript that must be
# true on that screen (within a few seconds), `expect` the name of an earlier step whose
# picture this screen must show, `download` a file the page must have offered by then with the
# bytes the Linux program wrote to its printer file (a picture: with its pixels).
COURSE = [
    ("title", None, {}),
    ("nauka", "key Enter", {}),              # NAUKA: the learning menu
    ("lesson", "key Enter", {}),             # WSTĘP, its first page
    ("lesson-next", "key PgDn", {}),
    ("lesson-back", "key PgUp", {}),
    # DRUKUJ with the default printer (PCL): the printer's bytes offered as a file.
    ("printed", "key Alt+D", {"download": "PRINTER.PRN"}),
    ("help", "click 320 242", {}),           # the help link "synteza obrazu"
    ("help-closed", "key Esc", {}),
    ("nauka-again", "key Esc", {}),
    ("title-again", "key Esc", {}),
    ("test-chosen", "key Down", {}),         # TEST
    ("test-menu", "key Enter", {}),
    ("question", "key Enter", {}),           # Schemat blokowy: the first question
    ("answer-marked", "key Alt+1", {}),
    ("answered", "key Enter", {}),
]

COMPANIONS = [
    ("title", None, {}),
    ("nauka", "key Enter", {}),
    ("kontrol", "click 535 285", {}),        # Obrazy kontrolne
    # Page 2 runs PATRUN, which renames PATTERN2.DLL for the card's run.
    ("card", "key PgDn", {"shot_by": "PATTERN2", "mask": CLOCK,
                          "check": IN_RUN + " && " + HOURS_DRAWN}),
    ("kontrol-back", "key Esc", {"child_key": True, "check": AFTER_RUN}),
    # The card a second time in the same page: it starts afresh, as a new process would.
    ("kontrol-1", "key PgUp", {}),
    ("card-again", "key PgDn", {"shot_by": "PATTERN2", "expect": "card", "mask": CLOCK,
                                "check": IN_RUN + " && " + HOURS_DRAWN}),
    ("kontrol-back-2", "key Esc", {"child_key": True, "check": AFTER_RUN}),
    ("nauka-2", "key Esc", {}),
    ("uszkodz", "click 535 205", {}),        # Uszkodzenia
    ("uszkodz-2", "key PgDn", {}),
    ("picture", "key PgDn", {"shot_by": "PCXSHOW"}),  # page 3 shows USZWZOR.PCX
    ("uszkodz-back", "key Enter", {"child_key": True}),
    ("nauka-3", "key Esc", {}),
    ("title-3", "key Esc", {}),
    ("options", "click 378 388", {}),        # the options: printer type 7 (Down six times)
] + [("printer-%d" % n, "key Down", {}) for n in range(2, 8)] + [
    ("accepted", "key Enter", {}),
    ("nauka-4", "key Enter", {}),
    ("lesson-4", "key Enter", {}),
    # Type 7: the screen as PRTSC001.PNG, offered for download.
    ("screen-printed", "key Alt+D", {"download": "PRTSC001.PNG"}),
]


def link_farm(package, out):
    """A working directory of links to the package's files (as the installed command
    makes one), so that the run's renames and new files stay out of the package."""
    farm = os.path.join(out, "package")
    shutil.rmtree(farm, ignore_errors=True)
    os.makedirs(farm)
    for name in os.listdir(package):
        os.symlink(os.path.join(package, name), os.path.join(farm, name))
    return farm


def expected_screens(package, steps, out):
    """The Linux program's picture of every step, by name."""
    package = link_farm(package, out)
    script = os.path.join(out, "steps.script")
    printer = os.path.join(out, "PRINTER.PRN")
    if os.path.exists(printer):
        os.remove(printer)
    env = dict(os.environ, TVT_VIDEO="headless", TVT_INPUT=script, TVT_SEED=str(SEED),
               TVT_PRINTER="file:" + printer, TVT_TONES=os.path.join(out, "tones.txt"))
    with open(script, "w") as f:
        for i, (name, step, opt) in enumerate(steps):
            shot = os.path.join(out, name + "-EXPECTED.png")
            child = opt.get("shot_by")
            if step and not opt.get("child_key"):
                f.write(step + "\n")
            if child:
                # The companion's own script: its picture, then the next step's key. Every
                # run of the companion reads it from the start: the first run's picture
                # serves the later ones (`expect`).
                child_script = os.path.join(out, child + ".script")
                if "TVT_INPUT_" + child not in env:
                    with open(child_script, "w") as c:
                        c.write("shot %s\n%s\n" % (shot, steps[i + 1][1]))
                    env["TVT_INPUT_" + child] = child_script
            elif not opt.get("expect"):
                f.write("shot %s\n" % shot)
    tvtutor = os.path.join(package, "TVTUTOR")
    r = subprocess.run([tvtutor, "/Q"], cwd=package, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=120)
    if r.returncode != 3:  # 3: the script used up, as every scripted run ends
        sys.exit("TVTUTOR (headless) ended with %d: %s" % (r.returncode, r.stderr.decode()))
    for name in os.listdir(package):  # the hardcopy pictures, beside the printer file
        if name.startswith("PRTSC"):
            shutil.copy(os.path.join(package, name), out)
    return {name: Image.open(os.path.join(out, opt.get("expect", name) + "-EXPECTED.png"))
            .convert("RGB") for name, _, opt in steps}


def masked(image, box):
    if not box or image is None:
        return image
    image = image.copy()
    image.paste((0, 0, 0), box)
    return image


def same_picture(a, b):
    ia = Image.open(io.BytesIO(a)).convert("RGB")
    ib = Image.open(io.BytesIO(b)).convert("RGB")
    return ia.size == ib.size and ia.tobytes() == ib.tobytes()


def offered(page, name, expected_file, label, step):
    """True when the page has offered `name` with the bytes of `expected_file` and the
    browser has saved it."""
    want = open(expected_file, "rb").read()
    deadline = time.time() + 10
    while time.time() < deadline:
        files = [data for n, data in page.downloads() if n == name]
        saved = os.path.join(page.download_dir, name)
        if files and os.path.exists(saved):
            if name.upper().endswith(".PNG"):
                same = [same_picture(data, want) for data in (files[-1], open(saved, "rb").read())]
                if all(same):
                    return True
                print("FAIL %s/%s: %s does not show the Linux program's picture" % (label, step, name))
                return False
            if files[-1] == want and open(saved, "rb").read() == want:
                return True
            print("FAIL %s/%s: %s offered with %d bytes, the Linux program printed %d"
                  % (label, step, name, len(files[-1]), len(want)))
            return False
        time.sleep(0.1)
    print("FAIL %s/%s: no %s offered" % (label, step, name))
    return False


def run_steps(page, steps, expected, out, label):
    """Plays the steps into the page; (passed, failed, seconds to the first screen)."""
    passed, failed, first = 0, 0, None
    start = time.time()
    for i, (name, step, opt) in enumerate(steps):
        if step:
            page.act(step)
        want = masked(expected[name], opt.get("mask"))
        got, ok = wait_for(page, want, 60 if i == 0 else 15,
                           lambda im: masked(im, opt.get("mask")))
        if ok and opt.get("check"):
            deadline = time.time() + 5
            while not page.evaluate(opt["check"]) and time.time() < deadline:
                time.sleep(0.05)
            if not page.evaluate(opt["check"]):
                ok = False
                print("FAIL %s/%s: %s is not true" % (label, name, opt["check"]))
        if ok and opt.get("download"):
            ok = offered(page, opt["download"], os.path.join(out, opt["download"]), label, name)
        if i == 0 and ok:
            first = time.time() - start
        if ok:
            passed += 1
            print("ok   %s/%-14s %s" % (label, name, step or "(page opened)"))
            continue
        failed += 1
        print("FAIL %s/%-14s %s: the canvas differs from the Linux program's screen"
              % (label, name, step or "(page opened)"))
        if got is not None:
            got.save(os.path.join(out, name + "-ACTUAL.png"))
        page.screenshot(os.path.join(out, name + "-PAGE.png"))
        failed += len(steps) - i - 1  # the later steps start from a screen that is not there
        break
    return passed, failed, first


def same_sounds(page, out, label):
    """The page's speaker got the tones and sweeps of the Linux program, in order (the
    Linux log's durations aside). (passed, failed)"""
    with open(os.path.join(out, "tones.txt")) as f:
        want = [line.split()[0] if not line.startswith("sweep") else line.strip()
                for line in f if line.strip()]
    got = page.evaluate("window.tvtPage.sounds")
    state = page.evaluate("[window.tvtPage.audio ? window.tvtPage.audio.state : 'none',"
                          " window.tvtPage.osc ? window.tvtPage.osc.type : 'none']")
    if got != want or state != ["running", "square"]:
        print("FAIL %s/sounds: the page's %d sounds (%s, %s) are not the Linux program's %d"
              % (label, len(got), state[0], state[1], len(want)))
        with open(os.path.join(out, "tones-ACTUAL.txt"), "w") as f:
            f.write("\n".join(got) + "\n")
        return 0, 1
    print("ok   %s/sounds        %d tones and sweeps as on Linux, a square wave" % (label, len(got)))
    return 1, 0


def layout(page, label):
    """The canvas on the page: 640x480 scaled by a whole number where that fills most of
    the room (1400x1100: twice), otherwise the largest 4:3 box (1000x800), crisp pixels
    either way; the pixels stay the program's. (passed, failed)"""
    frame = page.canvas()
    failures = []
    for width, height, whole in ((1400, 1100, 2), (1000, 800, None)):
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        time.sleep(0.3)
        left, top, w, h, _, _ = page.canvas_box()
        room = page.evaluate("(function(){var b=document.getElementById('screen');"
                             "return [b.clientWidth, b.clientHeight]})()")
        if whole and (w, h) != (640 * whole, 480 * whole):
            failures.append("%dx%d: the canvas is %gx%g, not %d times 640x480"
                            % (width, height, w, h, whole))
        if not whole and (abs(w * 3 - h * 4) > 4 or min(room[0] - w, room[1] - h) > 2):
            failures.append("%dx%d: the canvas is %gx%g in %dx%d, not the 4:3 box that fits"
                            % (width, height, w, h, room[0], room[1]))
    rendering = page.evaluate("getComputedStyle(document.getElementById('canvas')).imageRendering")
    if rendering != "pixelated":
        failures.append("image-rendering is %s" % rendering)
    page.call("Emulation.clearDeviceMetricsOverride")
    _, same = wait_for(page, frame, 5)
    if not same:
        failures.append("the screen changed")
    for f in failures:
        print("FAIL %s/layout: %s" % (label, f))
    if not failures:
        print("ok   %s/layout        twice 640x480 at 1400x1100, 4:3 at 1000x800" % label)
    return (0, 1) if failures else (1, 0)


def full_screen(page, label):
    """Alt+Enter puts the screen's box in full screen and takes it out again; the program
    gets no key from it. (passed, failed)"""
    frame = page.canvas()
    state = "document.fullscreenElement ? document.fullscreenElement.id : ''"
    for want in ("screen", ""):
        page.key("Alt+Enter")
        deadline = time.time() + 5
        while page.evaluate(state) != want and time.time() < deadline:
            time.sleep(0.05)
        if page.evaluate(state) != want:
            print("FAIL %s/full-screen: Alt+Enter gave %r, not %r"
                  % (label, page.evaluate(state), want))
            return 0, 1
    _, same = wait_for(page, frame, 5)
    if not same:
        print("FAIL %s/full-screen: the screen changed" % label)
        return 0, 1
    print("ok   %s/full-screen   key Alt+Enter twice" % label)
    return 1, 0


def run_flow(build_web, package, out, steps, label):
    out = os.path.join(out, label)
    os.makedirs(out, exist_ok=True)
    expected = expected_screens(package, steps, out)
    page = Page(build_web, QUERY)
    try:
        page.navigate()
        passed, failed, first = run_steps(page, steps, expected, out, label)
        if label == "course" and not failed:
            for check in (layout, full_screen):
                p, f = check(page, label)
                passed += p
                failed += f
        if first is not None:
            print("%s: the title screen %.2f s after navigation" % (label, first))
        page.screenshot(os.path.join(out, "page.png"))
        if not failed:
            p, f = same_sounds(page, out, label)
            passed += p
            failed += f
        ended = page.evaluate("window.tvtEnded === undefined ? null : window.tvtEnded")
        if ended is not None:
            print("FAIL %s: the program ended in the page (status %s)" % (label, ended))
            failed += 1
    finally:
        page.close()
    return passed, failed


def main():
    build_web, package, out = (os.path.abspath(a) for a in sys.argv[1:4])
    if not os.path.exists(os.path.join(build_web, "index.html")):
        print("skipped: no page in %s (make web builds it)" % build_web)
        return 77
    flows = sys.argv[4:] or ["course", "companions"]
    passed = failed = 0
    for label in flows:
        p, f = run_flow(build_web, package, out, {"course": COURSE, "companions": COMPANIONS}[label],
                        label)
        passed += p
        failed += f
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
