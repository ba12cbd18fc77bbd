#!/usr/bin/env python3
"""Start times of the game in a real window, read off the screen as a player sees them.

Runs `trailfang --hunt MAP:HUNT` on an X display and samples one screen pixel that the loading
curtain covers. It prints the seconds from launch until the home hub shows and until it takes
taps (the curtain gone: the game starts the hunt then, as a tap on the hunt would), and from
that moment until the hunt shows, the hunter under control.

    DISPLAY=:99 tools/timing/start_times.py build/release/app/trailfang [--runs 3] [--hunt 1:1]
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CURTAIN = (0x2B, 0x1D, 0x12)  # the curtain halves' fill
PIXEL = (400, 500)  # under the left half, clear of the emblem and of the HUD


def sample():
    out = subprocess.run(
        ["import", "-window", "root", "-crop", "1x1+%d+%d" % PIXEL, "txt:-"], capture_output=True, text=True
    ).stdout.strip().splitlines()[-1]
    hex_ = out.split("#")[1].split()[0]
    step = len(hex_) // 3  # 2 or 4 digits a channel
    return tuple(int(hex_[i * step:i * step + 2], 16) for i in range(3))


def curtain(rgb):
    return all(abs(a - b) <= 6 for a, b in zip(rgb, CURTAIN))


def one_run(binary, hunt, seconds):
    profile = tempfile.mkdtemp(prefix="start-times-")
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    launched = time.monotonic()
    game = subprocess.Popen([binary, "--hunt", hunt, "--profile-dir", profile], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    started = []

    def read():
        for line in game.stdout:
            if "hunt %s started" % hunt in line and not started:
                started.append(time.monotonic() - launched)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    # What the pixel shows, in order: perhaps nothing yet, the curtain, the hub, the curtain,
    # the hunt.
    changes, covered = [], None
    try:
        while time.monotonic() - launched < seconds:
            now = time.monotonic() - launched
            c = curtain(sample())
            if c != covered:
                changes.append((now, c))
                covered = c
            if sum(1 for _, k in changes if k) >= 2 and not c:
                break
    finally:
        game.terminate()
        game.wait()
        shutil.rmtree(profile, ignore_errors=True)
    first = next((i for i, (_, c) in enumerate(changes) if c), None)
    seen = changes[first:] if first is not None else []
    if len(seen) < 4 or not started:
        return None
    return {"curtains": sum(1 for _, c in seen if c), "hub_shown": seen[1][0], "hub_taps": started[0],
            "hub_to_control": seen[3][0] - started[0]}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("binary")
    p.add_argument("--hunt", default="1:1")
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--seconds", type=float, default=30)
    a = p.parse_args()
    if not shutil.which("import"):
        sys.exit("needs ImageMagick's import")
    for i in range(a.runs):
        r = one_run(a.binary, a.hunt, a.seconds)
        if not r:
            print("run %d: the curtain was not seen to open twice" % (i + 1))
            continue
        print("run %d: launch to hub shown %.2f s, taking taps %.2f s; hub to control %.2f s (curtains seen: %d)"
              % (i + 1, r["hub_shown"], r["hub_taps"], r["hub_to_control"], r["curtains"]))


if __name__ == "__main__":
    main()
