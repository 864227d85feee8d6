#!/usr/bin/env python3
"""Draws the plate shapes: assets/art/plates/*.svg and their outlines in assets/Config/IronShapeSpriteSO.json.

Picture and collider come from one description, so they cannot drift apart. Run this after changing a shape; the build
does not need it. Lengths are world units, y up, outlines anticlockwise.
"""
import json
import math
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
EDGE = 0.45  # From a screw's centre to the plate's edge: half the width of a bar.
UNIT = 100  # Design units in a world unit.
MARGIN = 10  # Design units around the outline, for its shadow.
PICTURE_SAG, COLLIDER_SAG = 0.001, 0.012  # How far a chord may stray from its curve.


def polar(radius, degrees, centre=(0, 0)):
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def around(radius, count, first=90):
    return [polar(radius, first + 360 * i / count) for i in range(count)]


def arc(sag, centre, radius, start, end):
    step = math.degrees(2 * math.acos(1 - sag / radius))
    count = max(1, math.ceil(abs(end - start) / step))
    count += count % 2  # An even count keeps a point at the middle, so symmetric shapes rest level.
    return [polar(radius, start + (end - start) * i / count, centre) for i in range(count + 1)]


def inflate(sag, path, radius=EDGE):
    """The outline at `radius` around a closed path. A path that doubles back gives a round-ended limb."""
    outline = []
    for before, point, after in zip(path[-1:] + path[:-1], path, path[1:] + path[:1]):
        heading = math.degrees(math.atan2(point[1] - before[1], point[0] - before[0]))
        leaving = math.degrees(math.atan2(after[1] - point[1], after[0] - point[0]))
        turn = (leaving - heading + 179) % 360 - 179
        if turn > 25:
            outline += arc(sag, point, radius, heading - 90, heading - 90 + turn)
        else:
            outline.append(polar(radius / math.cos(math.radians(turn / 2)), heading - 90 + turn / 2, point))
    return outline


def box(width, height):
    return [(-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2), (-width / 2, height / 2)]


def band(sag, radius, start, end):
    return (arc(sag, (0, 0), radius + EDGE, start, end) + arc(sag, polar(radius, end), EDGE, end, end + 180) +
            arc(sag, (0, 0), radius - EDGE, end, start) + arc(sag, polar(radius, start), EDGE, start + 180, start + 360))


def lens(sag, half_length, half_width):
    radius = (half_length**2 + half_width**2) / (2 * half_width)
    sweep = math.degrees(math.asin(half_length / radius))
    return (arc(sag, (0, half_width - radius), radius, 90 - sweep, 90 + sweep)[:-1] +
            arc(sag, (0, radius - half_width), radius, 270 - sweep, 270 + sweep)[:-1])


def blob(sag, discs):
    """The outline of overlapping discs, given anticlockwise."""

    def crossing(a, b):
        gap = math.dist(a[0], b[0])
        spread = math.degrees(math.acos((a[1]**2 + gap**2 - b[1]**2) / (2 * a[1] * gap)))
        return math.degrees(math.atan2(b[0][1] - a[0][1], b[0][0] - a[0][0])), spread

    outline = []
    for before, disc, after in zip(discs[-1:] + discs[:-1], discs, discs[1:] + discs[:1]):
        start = sum(crossing(disc, before))
        towards, spread = crossing(disc, after)
        outline += arc(sag, disc[0], disc[1], start, start + (towards - spread - start) % 360)[:-1]
    return outline


def shapes(sag):
    """Yields (name, outline, screw points). Any two screw points of a shape are a tap area apart."""

    def slab(name, corners, extra=()):
        return name, inflate(sag, corners), list(dict.fromkeys(corners)) + list(extra)

    def shifted(name, outline, points, down):
        return name, [(x, y - down) for x, y in outline], [(x, y - down) for x, y in points]

    for tenths in range(10, 85, 5):
        half = tenths / 20
        yield slab(f"bar_{tenths}", [(-half, 0), (half, 0)], [(0, 0)] if half >= 1 else [])
    yield "tile", inflate(sag, box(0.6, 0.6), 0.25), [(0, 0)]
    for side in (1, 2, 3):
        yield slab(f"square_{side}", box(side, side), [(0, 0)] if side > 1 else [])
    for width, height in ((2, 1), (3, 1), (4, 1), (3, 2), (4, 2)):
        yield slab(f"plank_{width}x{height}", box(width, height), [(0, 0)])
    for size, radius, points in (("s", 0.65, [(0, 0)]), ("m", 1.0, around(0.5, 2, 0)),
                                 ("l", 1.5, around(1, 4) + [(0, 0)]), ("xl", 2.0, around(1.5, 4) + [(0, 0)])):
        yield f"disc_{size}", arc(sag, (0, 0), radius, 0, 360)[:-1], points
    for size, radius in (("m", 1), ("l", 1.5), ("xl", 2)):
        # One outline: in along a cut of no width, round the inside and back out.
        outline = arc(sag, (0, 0), radius + EDGE, 0, 360) + arc(sag, (0, 0), radius - EDGE, 360, 0)
        yield f"ring_{size}", outline, around(radius, 4)
    yield slab("triangle_s", [(-0.5, -0.5), (0.5, -0.5), (0, 0.5)])
    yield slab("triangle_m", [(-1, -1), (1, -1), (0, 1)])
    yield slab("triangle_l", [(-1.5, -1.5), (1.5, -1.5), (0, 1.5)], [(0, -0.5)])
    yield slab("roof", [(-2, -1), (2, -1), (0, 1)], [(0, -1)])
    yield slab("wedge_m", [(-1, -1), (1, -1), (-1, 1)])
    yield slab("wedge_l", [(-1, -1.5), (1, -1.5), (-1, 1.5)])
    yield slab("trapezoid_m", [(-1, -0.5), (1, -0.5), (0.5, 0.5), (-0.5, 0.5)])
    yield slab("trapezoid_l", [(-2.5, -0.5), (2.5, -0.5), (1.5, 0.5), (-1.5, 0.5)], [(0, 0)])
    yield slab("diamond", [(0, -1.5), (1, 0), (0, 1.5), (-1, 0)], [(0, 0)])
    yield slab("hexagon", around(1, 6, 0), [(0, 0)])
    for size, radius in (("m", 1), ("l", 2)):
        points = [(-radius, 0), (radius, 0), (0, radius), (0, 0)]
        outline = (arc(sag, (0, 0), radius + EDGE, 0, 180) + arc(sag, points[0], EDGE, 180, 270) +
                   arc(sag, points[1], EDGE, 270, 360))
        yield shifted(f"half_disc_{size}", outline, points, radius / 2)
    yield "leaf_s", inflate(sag, lens(sag, 1.2, 0.52), 0.12), [(-0.5, 0), (0.5, 0)]
    yield "leaf_l", inflate(sag, lens(sag, 1.8, 0.8), 0.12), [(-1, 0), (1, 0), (0, 0)]
    yield "oval", [(x * 1.6, y * 1.05) for x, y in arc(sag / 1.6, (0, 0), 1, 0, 360)[:-1]], [(-1, 0), (1, 0), (0, 0)]
    drop = arc(sag, (0, -0.5), 0.85, 155, 385) + [(0, 1.45)]
    yield "drop", inflate(sag, drop, 0.12), [(0, -0.5), (0, 0.5)]
    for size, half in (("s", 0.5), ("m", 1), ("l", 1.5)):
        yield slab(f"ell_{size}", [(-half, half), (-half, -half), (half, -half), (-half, -half)])
    yield slab("tee", [(0, -1), (0, 1), (1, 1), (-1, 1), (0, 1)])
    yield slab("cup", [(-1, 1), (-1, -1), (1, -1), (1, 1), (1, -1), (-1, -1)])
    yield slab("zigzag", [(-1, 1), (0, 1), (0, -1), (1, -1), (0, -1), (0, 1)])
    yield slab("chevron", [(-1.5, -0.5), (0, 0.5), (1.5, -0.5), (0, 0.5)])
    for size, reach in (("m", 1), ("l", 1.5)):
        tips = [(reach, 0), (0, reach), (-reach, 0), (0, -reach)]
        yield slab(f"cross_{size}", [point for tip in tips for point in (tip, (0, 0))])
    for size, radius in (("m", 1.5), ("l", 2.5)):
        yield shifted(f"arc_{size}", band(sag, radius, 0, 180), [(-radius, 0), (radius, 0), (0, radius)], radius - 0.5)
    sweep = math.degrees(math.atan2(1.5, 2))
    yield shifted("bow", band(sag, 2.5, 90 - sweep, 90 + sweep), [(-1.5, 2), (1.5, 2), (0, 2.5)], 2)
    for size, reach, points in (("s", 0.9, [(0, 0)]), ("l", 1.75, around(1, 5) + [(0, 0)])):
        spikes = zip(around(reach, 5), around(reach * 0.47, 5, 126))
        yield f"star_{size}", inflate(sag, [point for pair in spikes for point in pair], 0.25), points
    heart = [(0, -1.5)] + arc(sag, (0.78, 0.5), 0.68, -42, 150) + [(0, 0.62)] + arc(sag, (-0.78, 0.5), 0.68, 30, 222)
    yield "heart", inflate(sag, heart, 0.2), [(-0.75, 0.5), (0.75, 0.5), (0, -1)]
    arrow = [(-1.6, -0.25), (0.3, -0.25), (0.3, -0.95), (1.6, 0), (0.3, 0.95), (0.3, 0.25), (-1.6, 0.25)]
    yield "arrow", inflate(sag, arrow, 0.2), [(-1, 0), (1, 0), (0, 0)]
    moon = arc(sag, (0, 0), 1.45, 60, 300)[:-1] + arc(sag, (0.725, 0), 1.2557, 270, 90)[:-1]
    yield "crescent", inflate(sag, moon, 0.12), [(-1, 0), polar(1.13, 125), polar(1.13, 235)]
    puffs = [((1.15, -0.1), 0.68), ((0.4, 0.4), 0.8), ((-0.55, 0.3), 0.68), ((-1.15, -0.15), 0.62), ((0, -0.1), 0.85)]
    yield "cloud", blob(sag, puffs), [(-1, 0), (1, 0), (0, 0)]
    yield "flower", blob(sag, [(centre, 0.62) for centre in around(1, 6)]), around(1, 6) + [(0, 0)]
    yield from picture_shapes(sag)


def picture_shapes(sag):
    """Further sizes and proportions, so that the level maker's pictures need little stretching."""

    def sized(name, outline, width, height, radius=0.0):
        """The outline stretched to that size, with a rim of `radius` that rounds its corners."""
        axes = []
        for axis, size in enumerate((width, height)):
            low, high = (extreme(point[axis] for point in outline) for extreme in (min, max))
            axes.append([(point[axis] - (low + high) / 2) * (size - 2 * radius) / (high - low) for point in outline])
        return name, inflate(sag, list(zip(*axes)), radius) if radius else list(zip(*axes)), []

    def star(count, inner):
        return [point for pair in zip(around(1, count), around(inner, count, 90 + 180 / count)) for point in pair]

    for length, width in ((2, 1.1), (3, 1.1), (4.4, 1.1), (6.4, 1.1), (2.4, 1.6), (3.6, 1.5), (6.4, 1.7)):
        yield sized(f"slat_{length * 10:.0f}x{width * 10:.0f}", box(1, 1), length, width, 0.22)
    for size, width, height in (("s", 2, 1.3), ("long", 3.4, 1.4), ("l", 5, 3.2)):
        yield sized(f"oval_{size}", arc(sag * 2 / width, (0, 0), 1, 0, 360)[:-1], width, height)
    peak = [(-1, 0), (1, 0), (0, 1)]
    for size, width, height in (("s", 1.4, 1.4), ("m", 1.7, 2.7), ("l", 2.4, 4.4), ("flat", 3, 1.7), ("wide", 6.4, 2.6)):
        yield sized(f"spike_{size}", peak, width, height, 0.22)
    for size, width, height in (("s", 1.8, 1.4), ("tall", 2.8, 3), ("deep", 4.4, 2.2), ("flat", 4.6, 1.2)):
        yield sized(f"trapezoid_{size}", [(-width, 0), (width, 0), (width - height * 0.55, 1), (height * 0.55 - width, 1)],
                    width, height, 0.22)
    for size, width, height in (("s", 1.9, 1.2), ("flat", 4, 1.6), ("xl", 6.4, 3)):
        yield sized(f"half_disc_{size}", arc(sag * 2 / width, (0, 0), 1, 0, 180), width, height, 0.2)
    yield sized("wedge_s", [(0, 0), (1, 0), (0, 1)], 1.8, 2, 0.22)
    yield sized("leaf_slim", lens(sag, 1.9, 0.6), 4, 1.35, 0.12)
    for size, width, height in (("s", 1.3, 1.6), ("slim", 1.5, 3)):
        yield sized(f"diamond_{size}", around(1, 4), width, height, 0.2)
    for size, width, height in (("s", 1.2, 1.8), ("slim", 1.4, 3)):
        yield sized(f"drop_{size}", arc(sag, (0, 0), 0.5, 160, 380) + [(0, height - 0.6)], width, height, 0.12)
    lobes = arc(sag, (0.78, 0.5), 0.68, -42, 150) + [(0, 0.62)] + arc(sag, (-0.78, 0.5), 0.68, 30, 222)
    yield sized("heart_s", [(0, -1.3)] + lobes, 1.7, 1.6, 0.12)
    yield sized("star_xs", star(5, 0.55), 1.5, 1.45, 0.14)
    yield sized("hexagon_s", around(1, 6, 0), 1.5, 1.32, 0.18)
    yield "flower_s", blob(sag, [(centre, 0.38) for centre in around(0.55, 6)]), [(0, 0)]
    for size, teeth, width in (("s", 8, 2.2), ("l", 12, 3.6)):
        root, pitch = 1 - 0.75 / width, 360 / teeth
        corners = ((root, -0.27), (1, -0.13), (1, 0.13), (root, 0.27))
        yield sized(f"gear_{size}", [polar(r, (i + share) * pitch) for i in range(teeth) for r, share in corners],
                    width, width, 0.06)
    yield "ring_xxl", arc(sag, (0, 0), 3 + EDGE, 0, 360) + arc(sag, (0, 0), 3 - EDGE, 360, 0), around(3, 4)
    for size, radius, sweep in (("s", 1.3, 48), ("l", 4, 38)):
        yield (f"bow_{size}", [(x, y - radius) for x, y in band(sag, radius, 90 - sweep, 90 + sweep)],
               [polar(radius, 90 + side * sweep, (0, -radius)) for side in (-1, 0, 1)])
    crest = [(x / 4, 0.28 * math.sin(x / 6 * math.pi)) for x in range(-6, 7)]
    yield "wave", inflate(sag, crest + crest[-2:0:-1]), [crest[0], crest[-1], (0, 0)]


def tidy(points, digits):
    rounded = [(round(x, digits) + 0.0, round(y, digits) + 0.0) for x, y in points]
    return [point for point, after in zip(rounded, rounded[1:] + rounded[:1]) if point != after or len(points) == 1]


# The round plates small enough to sit round a single screw would read as the heads of outsized screws, which are round
# and ringed too. So they show what a screw never has: streaks of grain straight across the ring of wood that the screw
# leaves bare, each with a pale fibre under it, a knot beside the screw, and a face lit from above only, with its bottom
# edge in shade, where a screw head's rim is lit all round.
SMALL_ROUND = {"disc_s": 0.65, "disc_m": 1.0}
SCREW_HEAD = 0.42  # World units from a screw's centre to the edge of its head and washer.
STREAK_ROWS = 6


def plank_figure(radius):
    edge = radius * UNIT
    bare = SCREW_HEAD * UNIT
    streaks = []
    for row in range(STREAK_ROWS):
        # Rows spread evenly over the face, nudged so that none hides wholly under the screw.
        height = (row + 0.5) / STREAK_ROWS * 1.5 - 0.75
        y = height * edge
        if abs(y) < bare * 0.3:
            y += math.copysign(bare * 0.3, y or 1)
        sway = (0.05 if row % 2 else -0.04) * edge
        width = 5 - row % 3
        points = [(x * edge, y + sway * math.sin(x * 3 + row)) for x in (i / 8 - 1 for i in range(17))]
        d = "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        fibre = "M" + " ".join(f"{x:.1f},{y + width + 1.5:.1f}" for x, y in points)
        streaks.append(f'<path d="{fibre}" stroke="#c4c4c4" stroke-width="{width * 0.6:.1f}" stroke-opacity=".55"/>')
        streaks.append(f'<path d="{d}" stroke="#383838" stroke-width="{width}" stroke-opacity=".85"/>')
    knot = (0.55 * edge, -0.5 * edge)  # Up and to the right, in the ring of wood that a screw head leaves bare.
    streaks.append(f'<ellipse cx="{knot[0]:.1f}" cy="{knot[1]:.1f}" rx="{0.12 * edge:.1f}" ry="{0.085 * edge:.1f}" '
                   f'fill="#343434" fill-opacity=".85" stroke="#b0b0b0" stroke-width="2.5" stroke-opacity=".6"/>')
    return "\n    ".join(streaks)


def picture(name, outline, seed):
    """Mid grey takes the stain as it is; darker and lighter greys shade it."""
    width, height = (2 * math.ceil(max(abs(point[axis]) for point in outline) * UNIT + MARGIN) for axis in (0, 1))
    loops = [outline]
    if name.startswith("ring"):
        cut = outline.index(outline[0], 1)
        loops = [outline[:cut], outline[cut + 1:-1]]
    path = "".join("M" + " ".join(f"{x * UNIT:.1f},{-y * UNIT + 0.0:.1f}" for x, y in loop) + "Z" for loop in loops)
    area = f'x="{-width // 2}" y="{-height // 2}" width="{width}" height="{height}"'
    small = name in SMALL_ROUND
    grain = f"\n    {plank_figure(SMALL_ROUND[name])}" if small else ""
    # A small round plate's bevel is lit at the top and shaded at the bottom, and its outline is bolder, so that it
    # reads as a slab of wood and not as a rim turned on a lathe.
    lit = ' stroke="url(#lit)"' if small else ' stroke="#fff"'
    rim = 24 if small else 17
    outline_width = 12 if small else 9
    shade = (f'\n    <use href="#plate" stroke="url(#shade)" stroke-width="28"/>' if small else "")
    gradients = ("""
    <linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop offset=".1" stop-color="#fff"/>\
<stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset=".6" stop-color="#202020" stop-opacity="0"/>\
<stop offset=".95" stop-color="#202020" stop-opacity=".55"/></linearGradient>""" if small else "")
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" \
viewBox="{-width // 2} {-height // 2} {width} {height}" page="alone">
  <defs>
    <clipPath id="inside"><path id="plate" d="{path}" stroke-linejoin="round"/></clipPath>
    <filter id="halo" filterUnits="userSpaceOnUse" {area}><feGaussianBlur stdDeviation="3.5"/></filter>
    <filter id="fibre" filterUnits="userSpaceOnUse" {area} color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".005 .11" numOctaves="3" seed="{seed}"/>
      <feColorMatrix values=".3 0 0 0 .345  .3 0 0 0 .345  .3 0 0 0 .345  0 0 0 0 1"/>
    </filter>{gradients}
  </defs>
  <use href="#plate" opacity=".3" filter="url(#halo)"/>
  <g clip-path="url(#inside)" fill="none">
    <rect {area} fill="#808080" filter="url(#fibre)"/>{grain}
    <use href="#plate" stroke="#000" stroke-width="30" opacity=".1" filter="url(#halo)"/>
    <use href="#plate"{lit} stroke-width="{rim}" opacity="{".5" if small else ".36"}"/>{shade}
    <use href="#plate" stroke="#424242" stroke-width="{outline_width}"/>
  </g>
  <use href="#plate" fill="none" stroke="#424242" stroke-width="1.5"/>
</svg>
"""


def main():
    for seed, (name, outline, _) in enumerate(shapes(PICTURE_SAG)):
        (ASSETS / "art" / "plates" / f"{name}.svg").write_text(picture(name, tidy(outline, 4), seed))

    def listed(points):
        return [{"x": x, "y": y} for x, y in tidy(points, 3)]

    rows = [
        json.dumps({"name": name, "screwPoints": listed(points), "outline": listed(outline)}, separators=(",", ":"))
        for name, outline, points in shapes(COLLIDER_SAG)
    ]
    (ASSETS / "Config" / "IronShapeSpriteSO.json").write_text('{"IronShapes": [\n  ' + ",\n  ".join(rows) + "\n]}\n")


if __name__ == "__main__":
    main()
