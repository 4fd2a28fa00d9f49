#!/usr/bin/python3
"""Times programs from their process start to their first mapped top-level
window, and reads their peak resident memory at that moment.

One Xvfb with no window manager serves the whole run; `xev -root -event
substructure` reports every window mapped on its root, line by line through a
pipe. The clock is read (CLOCK_MONOTONIC) just before the program is spawned
and again as soon as the line of its first MapNotify arrives; the program is
then stopped, its VmHWM read from /proc and the program killed with SIGKILL,
so it writes no settings file. Each run has a fresh empty HOME and XDG
folders. The programs take turns (A B, B A, A B, ...) after one unmeasured
warm-up run each.

Resolution: the clock counts nanoseconds; the start reading includes the
spawn (fork and exec, 0.8 ms in the median here), and the map event reaches
this script through the X server, xev and a pipe, 0.36 ms in the median and
under 1 ms in nine cases of ten from the map request on the 2-core test
machine under load. The CPU time is the run time of the process's live
threads (/proc/PID/task/*/schedstat) when it is stopped.

Usage: start_to_map.py [--runs N] [--verbose] NAME=EXECUTABLE[,ARG...] ...
"""

import argparse
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = "1600x1200x24"
TIMEOUT_S = 30.0
# xev writes an event's name on one line and its fields on the next:
#   MapNotify event, serial 18, synthetic NO, window 0x50d,
#       event 0x50d, window 0x400030, override NO
HEADER_RE = re.compile(rb"^(\w+) event, ")
WINDOW_RE = re.compile(rb"^\s+event 0x[0-9a-f]+, window (0x[0-9a-f]+)(?:, override (YES|NO))?")


class EventReader:
    """The lines of xev's output, each with the clock reading of its arrival."""

    def __init__(self, stream):
        self.fd = stream.fileno()
        self.pending = b""
        self.lines = []

    def next_line(self, deadline):
        while not self.lines:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return None, None
            chunk = os.read(self.fd, 65536)
            now = time.monotonic_ns()
            if not chunk:
                raise RuntimeError("xev ended")
            self.pending += chunk
            *complete, self.pending = self.pending.split(b"\n")
            self.lines.extend((line, now) for line in complete)
        return self.lines.pop(0)

    def wait_for(self, name, deadline, window=None):
        """The next event `name` (on `window` if given): its window, whether it
        is override-redirect, and the arrival time of its first line."""
        while True:
            line, when = self.next_line(deadline)
            if line is None:
                return None, None, None
            header = HEADER_RE.match(line)
            if not header or header.group(1) != name:
                continue
            fields, _ = self.next_line(deadline)
            match = WINDOW_RE.match(fields or b"")
            if match and (window is None or match.group(1) == window):
                return match.group(1), match.group(2) == b"YES", when

    def drain(self):
        while select.select([self.fd], [], [], 0)[0]:
            if not os.read(self.fd, 65536):
                break
        self.pending = b""
        self.lines = []


def start_display():
    """Starts Xvfb on the first free display and returns (process, ":N")."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
        pass_fds=[write_end],
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 64)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def start_listener(display):
    """Starts xev on the root window and returns once it is listening: a probe
    window is mapped and destroyed and both events are seen."""
    xev = subprocess.Popen(
        ["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
    )
    reader = EventReader(xev.stdout)
    deadline = time.monotonic() + TIMEOUT_S
    while True:
        probe = subprocess.Popen(
            ["xmessage", "-display", display, "-timeout", "5", "probe"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # xev may not be listening yet when the probe maps its window.
        window, _, _ = reader.wait_for(b"MapNotify", min(deadline, time.monotonic() + 1.0))
        probe.kill()
        probe.wait()
        if window:
            reader.wait_for(b"DestroyNotify", deadline, window)
            reader.drain()
            return xev, reader
        if time.monotonic() > deadline:
            raise RuntimeError("xev did not report the probe window")


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def cpu_ns(pid):
    """Time on the CPU of the process's live threads, in nanoseconds: a figure
    that a busy machine changes far less than the time on the clock."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
            total += int(schedstat.read().split()[0])
    return total


def settings_beside(executable):
    return os.path.splitext(os.path.abspath(executable))[0] + ".ini"


def run_once(command, display, reader):
    """One run: milliseconds from start to the first map, peak RSS in kB and
    CPU milliseconds until then."""
    if os.path.exists(settings_beside(command[0])):
        raise RuntimeError(f"{settings_beside(command[0])} would be read: remove it first")
    home = tempfile.mkdtemp(prefix="fenwold-bench-home-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": "/usr/bin:/bin",
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
        "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "LANG": "C.UTF-8",
        # As on a desktop where the session bus answers at once: no bus, and
        # no attempt to launch one.
        "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(runtime, "no-bus"),
    }
    start = time.monotonic_ns()
    program = subprocess.Popen(
        command,
        env=env,
        cwd=home,
        stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    try:
        override = True  # menus and tips are no top-level windows
        while override:
            window, override, mapped = reader.wait_for(b"MapNotify", time.monotonic() + TIMEOUT_S)
            if window is None:
                raise RuntimeError(f"{command[0]} mapped no window within {TIMEOUT_S} s")
        os.kill(program.pid, signal.SIGSTOP)
        peak = peak_rss_kb(program.pid)
        cpu = cpu_ns(program.pid)
    finally:
        program.kill()
        program.wait()
        shutil.rmtree(home, ignore_errors=True)
    # The server destroys the window once it has seen the client go.
    reader.wait_for(b"DestroyNotify", time.monotonic() + TIMEOUT_S, window)
    time.sleep(0.2)
    reader.drain()
    return (mapped - start) / 1e6, peak, cpu / 1e6


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("programs", nargs="+", metavar="NAME=EXECUTABLE[,ARG...]")
    options = parser.parse_args()
    programs = []
    for entry in options.programs:
        name, _, command = entry.partition("=")
        programs.append((name, command.split(",")))

    xvfb, display = start_display()
    xev = None
    try:
        xev, reader = start_listener(display)
        for _, command in programs:
            run_once(command, display, reader)  # warm-up: libraries into the page cache
        results = {name: ([], [], []) for name, _ in programs}
        for run in range(options.runs):
            order = programs if run % 2 == 0 else list(reversed(programs))
            for name, command in order:
                ms, kb, cpu_ms = run_once(command, display, reader)
                for figures, value in zip(results[name], (ms, kb / 1024, cpu_ms)):
                    figures.append(value)
                if options.verbose:
                    print(f"run {run + 1:2d} {name:12s} {ms:8.1f} ms {kb / 1024:7.1f} MB {cpu_ms:8.1f} ms CPU", flush=True)
    finally:
        for process in (xev, xvfb):
            if process:
                process.terminate()
                process.wait()

    columns = ("start to map, ms", "peak RSS, MB", "CPU time, ms")
    print(f"{options.runs} runs each; median (min-max)")
    print(f"{'program':12s}" + "".join(f"{title:>26s}" for title in columns))
    for name, figures in results.items():
        print(f"{name:12s}" + "".join("{:10.1f} ({:6.1f}-{:6.1f})".format(*summary(values)) for values in figures))
    if len(programs) == 2:
        (base, _), (other, _) = programs
        ratios = (statistics.median(o) / statistics.median(b) for o, b in zip(results[other], results[base]))
        print((f"{other + '/' + base:12s}" + "".join(f"{ratio:10.2f} x{'':14s}" for ratio in ratios)).rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
