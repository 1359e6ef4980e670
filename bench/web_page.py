#!/usr/bin/python3
"""The page in headless Chromium: time from navigation to the title screen (the Linux
program's picture of it, exactly), the size of the page's files (and gzipped, as a web
server may send them), and the browser's CPU while the page idles at the main menu beside
the same browser on an empty page.

    web_page.py BUILD_WEB PACKAGE_DIR
"""
import gzip
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page import Page, wait_for  # noqa: E402
from PIL import Image  # noqa: E402

RUNS = 3
IDLE_S = 20


def title_screen(package, out):
    script = os.path.join(out, "title.script")
    shot = os.path.join(out, "title.png")
    with open(script, "w") as f:
        f.write("shot %s\n" % shot)
    env = dict(os.environ, TVT_VIDEO="headless", TVT_INPUT=script, TVT_AUDIO="0")
    subprocess.run([os.path.join(package, "TVTUTOR"), "/Q"], cwd=package, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    return Image.open(shot).convert("RGB")


def cpu_seconds(pids):
    ticks = os.sysconf("SC_CLK_TCK")
    total = 0
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total / ticks


def idle_share(page, url=None):
    if url:
        page.call("Page.navigate", url=url)
        time.sleep(2)
    pids = page.browser_pids()
    t0 = cpu_seconds(pids)
    time.sleep(IDLE_S)
    return (cpu_seconds(pids) - t0) / IDLE_S * 100


def main():
    build_web, package = (os.path.abspath(a) for a in sys.argv[1:3])
    if not os.path.exists(os.path.join(build_web, "index.html")):
        print("no page in %s (make web builds it): skipped" % build_web)
        return 0
    out = tempfile.mkdtemp(prefix="tvt-bench-web-")
    title = title_screen(package, out)

    total = total_gz = 0
    for name in sorted(os.listdir(build_web)):
        path = os.path.join(build_web, name)
        if not os.path.isfile(path):
            continue
        data = open(path, "rb").read()
        gz = len(gzip.compress(data, 9))
        total += len(data)
        total_gz += gz
        print("page file %-12s %9d bytes, %9d gzipped" % (name, len(data), gz))
    print("page files together %9d bytes, %9d gzipped" % (total, total_gz))

    times = []
    for _ in range(RUNS):
        page = Page(build_web, "?Q&TVT_AUDIO=0")
        try:
            start = time.time()
            page.navigate()
            _, ok = wait_for(page, title, 60)
            if ok:
                times.append(time.time() - start)
            if len(times) == RUNS:
                page_idle = idle_share(page)
                blank_idle = idle_share(page, "about:blank")
        finally:
            page.close()
    if len(times) < RUNS:
        print("the title screen did not come")
        return 1
    times.sort()
    print("navigation to the title screen: median %.0f ms (of %d: %s)"
          % (times[RUNS // 2] * 1000, RUNS, ", ".join("%.0f" % (t * 1000) for t in times)))
    print("browser CPU over %d s: page at the main menu %.2f %% of one core, "
          "empty page %.2f %%, the page's own share %.2f %%"
          % (IDLE_S, page_idle, blank_idle, page_idle - blank_idle))
    return 0


if __name__ == "__main__":
    sys.exit(main())
