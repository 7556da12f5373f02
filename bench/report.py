#!/usr/bin/env python3
"""Prints the benchmark table: medians beside their floors, with ratios.

Usage: report.py FOLDER
FOLDER holds ratio1.json and ratio2.json (Google Benchmark output at device
pixel ratios 1 and 2), startup.txt (lines "PROGRAM MS KIB" for quorvane,
bare_window and bare_text_window), web.json (the browser build's figures
from web_bench.mjs) and teacher.json (the teacher's page's, from
teacher_bench.mjs).
"""
import json
import statistics
import sys
from pathlib import Path

folder = Path(sys.argv[1])


def medians(name):
    """Median real time in microseconds of each benchmark in a JSON file."""
    data = json.loads((folder / name).read_text())
    times = {}
    for row in data["benchmarks"]:
        if row.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[row["time_unit"]]
        times[row["run_name"].split("::")[-1]] = row["real_time"] * scale
    return times


def us(value):
    return f"{value:.2f} µs" if value < 10 else f"{value:.0f} µs"


one = medians("ratio1.json")
two = medians("ratio2.json")

programs = ("quorvane", "bare_window", "bare_text_window")
startup = {program: ([], []) for program in programs}
for line in (folder / "startup.txt").read_text().split("\n"):
    if line.strip():
        program, ms, kib = line.split()
        startup[program][0].append(float(ms))
        startup[program][1].append(float(kib))
runs = len(startup["quorvane"][0])
start_q, start_b, start_t = (statistics.median(startup[p][0]) for p in programs)
mem_q, mem_b, mem_t = (statistics.median(startup[p][1]) / 1024 for p in programs)
frame = 1e6 / 60

def redraw(times, zoom, label, target="≤ 1.5"):
    return (f"Redraw whole (bench and strip), {label}", us(times[f"Redraw/{zoom}"]), us(times[f"Floor/{zoom}"]),
            f"{times[f'Redraw/{zoom}'] / times[f'Floor/{zoom}']:.2f}", target)


def redraw_step(times, zoom, label):
    """A scroll step's redraw, which paints only what changed, beside the
    whole drawing's floor."""
    return (f"Redraw for one scroll step, {label}", us(times[f"RedrawStep/{zoom}"]), us(times[f"Floor/{zoom}"]),
            f"{times[f'RedrawStep/{zoom}'] / times[f'Floor/{zoom}']:.2f}", "")


def scroll(times, zoom, label, target="well under 1"):
    return (f"Scroll step to repaint, {label}", us(times[f"ScrollStep/{zoom}"]), "one 60 Hz frame",
            f"{times[f'ScrollStep/{zoom}'] / frame:.3f}", target)


rows = [
    ("Ray trace alone, 60° prism at 98", us(one["Trace"]), "", "", ""),
    redraw(one, "designed", "designed size, pixel ratio 1", "≤ 1.2"),
    redraw(two, "designed", "designed size, pixel ratio 2", "≤ 1.2"),
    redraw(one, "fit", "fit to 1920 × 1080"),
    redraw(two, "fit", "fit to 3840 × 2160 at ratio 2"),
    redraw_step(one, "designed", "designed size, pixel ratio 1"),
    redraw_step(one, "fit", "fit to 1920 × 1080"),
    redraw_step(two, "fit", "fit to 3840 × 2160 at ratio 2"),
    ("Loupe update per scroll step, pixel ratio 1", us(one["LoupeStep"]), "", "", ""),
    ("Loupe update per scroll step, pixel ratio 2", us(two["LoupeStep"]), "", "", ""),
    scroll(one, "designed", "designed size, ratio 1"),
    scroll(two, "designed", "designed size, ratio 2"),
    scroll(one, "fit", "fit to 1920 × 1080", "< 0.1"),
    scroll(two, "fit", "fit to 3840 × 2160 at ratio 2", "< 0.25"),
    (f"Start-up to first frame on Xvfb ({runs} runs)", f"{start_q:.0f} ms", f"{start_b:.0f} ms (bare Qt)",
     f"{start_q / start_b:.2f}", "≤ 1.2"),
    ("  the same, beside a bare window with text", f"{start_q:.0f} ms", f"{start_t:.0f} ms (with text)",
     f"{start_q / start_t:.2f}", ""),
    (f"Peak resident memory ({runs} runs)", f"{mem_q:.1f} MiB", f"{mem_b:.1f} MiB (bare Qt)",
     f"{mem_q / mem_b:.2f}", "≤ 1.2"),
    ("  the same, beside a bare window with text", f"{mem_q:.1f} MiB", f"{mem_t:.1f} MiB (with text)",
     f"{mem_q / mem_t:.2f}", ""),
]
web = json.loads((folder / "web.json").read_text())
desktop_step = one["ScrollStep/designed"]
rows += [
    ("Browser: site's transfer size, gzip -9 (English page)", f"{web['transfer_bytes'] / 1e6:.2f} MB",
     f"{web['unpacked_bytes'] / 1e6:.2f} MB unpacked", "", "≤ 3 MB"),
    (f"Browser: navigation to first frame ({len(web['first_frame_ms'])} loads)",
     f"{web['first_frame_median_ms']:.0f} ms", "1.5 s", f"{web['first_frame_median_ms'] / 1500:.2f}", "≤ 1"),
    ("Browser: the program, quorvane.wasm, gzip -9", f"{web['wasm_gzip_bytes'] / 1e6:.2f} MB",
     f"{web['wasm_bytes'] / 1e6:.2f} MB unpacked", "", ""),
    ("Browser: scroll step to repaint, designed size", us(web["scroll_step_median_us"]), "one 60 Hz frame",
     f"{web['scroll_step_median_us'] / frame:.3f}", "≤ 0.1"),
    ("Browser: scroll step to repaint, fitted to 1280 × 1024", us(web["scroll_step_fit_median_us"]),
     "one 60 Hz frame", f"{web['scroll_step_fit_median_us'] / frame:.3f}", ""),
    ("  the desktop's, in the same run", us(desktop_step), "one 60 Hz frame", f"{desktop_step / frame:.3f}", ""),
]
teacher = json.loads((folder / "teacher.json").read_text())
rows += [
    ("Teacher's page: its own files' transfer size, gzip -9", f"{teacher['transfer_bytes'] / 1e6:.2f} MB",
     f"{teacher['unpacked_bytes'] / 1e6:.2f} MB unpacked", "", "≤ 1.5 MB"),
    (f"Teacher's page: a class of 30, press to files ({len(teacher['class_of_30_ms'])} presses)",
     f"{teacher['class_of_30_median_ms']:.0f} ms", "3 s", f"{teacher['class_of_30_median_ms'] / 3000:.2f}", "≤ 1"),
]
header = ("Measure (medians)", "Quorvane", "Floor", "Ratio", "Target")
widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]
line = "| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |"
print(line)
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for row in rows:
    print("| " + " | ".join(c.ljust(w) for c, w in zip(row, widths)) + " |")
