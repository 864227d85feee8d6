#!/usr/bin/env python3
"""measure.py WAV...: loudness, peak, clipping and edges of the built sounds, measured on the files themselves.

A second opinion beside the builder's own report: it reads the 16-bit PCM that the game plays. For each file it prints
the RMS level and the peak in dBFS, the number of samples at full scale, and how hard each edge is. For a music track
the edge is its loop seam: the step from the last sample to the first, against the largest step inside the track, and
the change of level from its last tenth of a second to its first, against the largest such change between two
tenths inside the track (a beat that starts a bar is louder than the tail of the bar before it). For an effect the edges are its first and last samples, which
must be near silence so that it neither starts nor stops with a click. Exits 1 when a file clips or clicks.
"""
import array
import math
import sys
import wave

FULL_SCALE = 32767
CLIP = FULL_SCALE - 1  # a sample here or beyond has been cut off
EDGE_SECONDS = 0.1
EFFECT_EDGE_LIMIT = 0.01  # of full scale: an effect's first and last samples
SEAM_STEP_LIMIT = 1.0  # the seam's step, against the largest step inside the loop


def db(value):
    return 20 * math.log10(value) if value > 0 else -120.0


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) / FULL_SCALE if samples else 0.0


def measure(path):
    with wave.open(path) as file:
        channels, width, rate = file.getnchannels(), file.getsampwidth(), file.getframerate()
        if width != 2:
            raise ValueError(f"{path}: {8 * width}-bit samples, expected 16")
        data = array.array("h", file.readframes(file.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    mono = [sum(data[i : i + channels]) / channels for i in range(0, len(data), channels)]
    if not mono:
        raise ValueError(f"{path}: no samples")
    peak = max(abs(s) for s in data) / FULL_SCALE
    clipped = sum(1 for s in data if abs(s) >= CLIP)
    edge = max(1, int(EDGE_SECONDS * rate))
    result = {
        "seconds": len(mono) / rate,
        "rms": db(rms(mono)),
        "peak": db(peak),
        "clipped": clipped,
    }
    if "/music/" in path:
        inner = max(abs(mono[i + 1] - mono[i]) for i in range(len(mono) - 1))
        result["seam_step"] = abs(mono[0] - mono[-1]) / inner if inner else 0.0
        levels = [db(rms(mono[i : i + edge])) for i in range(0, len(mono) - edge + 1, edge)]
        result["inner_level"] = max(abs(b - a) for a, b in zip(levels, levels[1:]))
        result["seam_level"] = abs(db(rms(mono[-edge:])) - db(rms(mono[:edge])))
        result["ok"] = (
            clipped == 0
            and result["seam_step"] <= SEAM_STEP_LIMIT
            and result["seam_level"] <= result["inner_level"]
        )
    else:
        result["edges"] = max(abs(mono[0]), abs(mono[-1])) / FULL_SCALE
        result["ok"] = clipped == 0 and result["edges"] <= EFFECT_EDGE_LIMIT
    return result


def main(paths):
    failed = False
    for path in paths:
        r = measure(path)
        name = "/".join(path.split("/")[-2:])
        if "seam_step" in r:
            edges = (
                f"seam step {r['seam_step']:.2f} of the largest, "
                f"level change {r['seam_level']:.1f} dB (inside up to {r['inner_level']:.1f})"
            )
        else:
            edges = f"edges {r['edges']:.4f}"
        flag = "" if r["ok"] else "  FAIL"
        print(
            f"{name:34} {r['seconds']:6.2f} s  rms {r['rms']:6.1f} dB  peak {r['peak']:5.1f} dB  "
            f"clipped {r['clipped']}  {edges}{flag}"
        )
        failed |= not r["ok"]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
