"""Hostile designs through every command: each value at 1e4, 1e9, 1e308, -1e9, nan and inf
either gives a sound output (exit 0) or a message and exit 1, never a crash, a hang or a
machine's memory."""
import concurrent.futures
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

QUORVEL = sys.argv[1] if len(sys.argv) > 1 else "quorvel"
FIXTURES = sys.argv[2] if len(sys.argv) > 2 else "."

# The design's items, counted from the first after the "#FALSE#" line: station s column c is
# 7 s + c; then the title, the plate length, the printer scale factor, the extra arch (8),
# the two end shapes and the five slope factors.
ITEMS = {
    "height": [7 * 2 + 1],
    "width": [7 * 2 + 2],
    "edge length": [7 * 0 + 3, 7 * 4 + 3],
    "length": [36],
    "slopes": [48, 49, 50, 51, 52],
}
VALUES = ["1e4", "1e9", "1e308", "-1e9", "nan", "inf"]
COMMANDS = [
    ["print", "cross", "{d}", "-o", "{o}.pdf"], ["print", "long", "{d}", "-o", "{o}.svg"],
    ["draw", "cross", "{d}", "-o", "{o}.png"], ["draw", "long", "{d}", "-o", "{o}.png"],
    ["export", "cross", "{d}", "-o", "{o}.dxf"], ["export", "long", "{d}", "-o", "{o}.svg"],
    ["map", "{d}", "-o", "{o}.pdf"], ["map", "{d}", "-o", "{o}.csv"],
    ["map", "{d}", "-o", "{o}.stl"], ["map", "{d}", "-o", "{o}.png"], ["fit", "{d}", "{m}"],
    ["show", "{d}"],
]
# Far beyond any sound run; a hang or runaway allocation crosses them. A sanitizer build runs
# each command about ten times slower: a 10 m arch's thousands of full-size sheets take 40 s
# there, alone on the machine.
HANG_SECONDS = 180 if os.environ.get("QUORVEL_SANITIZED") == "1" else 60
MEMORY_BYTES = 1 << 30
MEMORY_KB_SOUND = 200 * 1024
MEASURED = "station,y_mm,height_mm\nLB,-50,10\nLB,0,15\nLB,50,10\n"


# A sanitizer build reserves terabytes of address space for its shadow memory at start, so no
# address-space limit can hold there, and its own bookkeeping swells every run's memory: there
# the runs are held to their time and their exit alone.
SANITIZED = os.environ.get("QUORVEL_SANITIZED") == "1"


def limit_memory():
    if not SANITIZED:
        resource.setrlimit(resource.RLIMIT_AS, (MEMORY_BYTES, MEMORY_BYTES))


class HostileDesigns(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="quorvel-hostile-")
        with open(os.path.join(FIXTURES, "worked_example.arh"), "rb") as f:
            self.items = f.read().split(b"\r\n")
        self.measured = os.path.join(self.dir, "m.csv")
        with open(self.measured, "w") as f:
            f.write(MEASURED)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def design(self, field, value):
        items = list(self.items)
        for i in ITEMS[field]:
            items[1 + i] = b'"' + value.encode() + b'"'
        path = os.path.join(self.dir, f"{field.replace(' ', '_')}_{value}.arh")
        with open(path, "wb") as f:
            f.write(b"\r\n".join(items))
        return path

    def run_one(self, field, value, number, words):
        out = os.path.join(self.dir, f"{field.replace(' ', '_')}_{value}_{number}")
        command = [w.format(d=self.design(field, value), o=out, m=self.measured) for w in words]
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        process = subprocess.Popen([QUORVEL, *command], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, env=env, preexec_fn=limit_memory)
        try:
            err = process.communicate(timeout=HANG_SECONDS)[1]
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return f"did not end in {HANG_SECONDS} s"
        written = command[-1] if "-o" in command else None
        if process.returncode == 1:
            return None if err.strip() else "exit 1 without a message"
        if process.returncode != 0:
            return f"exit {process.returncode}: {err.decode(errors='replace')[-200:]}"
        if written and not (os.path.exists(written) or os.path.exists(
                written.replace(".svg", "-1.svg"))):
            return "exit 0 without its output"
        return None

    def test_every_command_ends_soundly(self):
        # A height or slope of 1e9 spun the plate map for ever; a plate of 1e9 aborted it, and an
        # edge length of 1e9 kept print cross drawing hundredths of a millimetre without end.
        jobs = [(f, v, n, words) for f in ITEMS for v in VALUES
                for n, words in enumerate(COMMANDS)]
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            results = list(pool.map(lambda job: (job, self.run_one(*job)), jobs))
        faults = [f"{f}={v}: {' '.join(words[:2])} {words[-1][-4:]}: {why}"
                  for (f, v, _, words), why in results if why]
        self.assertEqual(faults, [])
        # The largest of the runs, each a process of its own.
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        if not SANITIZED:
            self.assertLess(peak, MEMORY_KB_SOUND, "a run took more than 200 MB")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
