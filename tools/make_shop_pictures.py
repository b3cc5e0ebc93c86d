#!/usr/bin/env python3
"""Draws the shop's pictures from the avatar's own sprites: one icon for each item of the shop's kinds, named by the
item's Icon, and the wallpapers' scenes, named by their Sprite. The other goods, which change the learner's game rather
than their avatar, get drawn tokens of their own. Run it again after adding items; it rewrites
src/shop/resources/Shop/."""

import csv
import json
import math
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SPRITES = ROOT / "src/avatar/resources/Avatar/Sprites"
CHARACTERS = ROOT / "src/avatar/resources/Avatar/Characters.json"
ITEMS = ROOT / "src/tables/resources/Scripts/ItemTable.csv"
OUT = ROOT / "src/shop/resources/Shop"

SKIN = "#F7CDA6"
HAIR = "#4A3426"
INK = "#2B2440"
MIRROR = "matrix(-1 0 0 1 240 0)"

# What of the figure each kind shows, and the part of the 240 by 360 canvas that its icon frames.
FRAMES = {
    "Face": (40, 50, 160, 150),
    "Hair": (14, 14, 212, 200),
    "HairAccessory": (14, 4, 212, 200),
    "FaceAccessory": (40, 60, 160, 140),
    "Top": (40, 168, 160, 140),
    "OnePiece": (30, 168, 180, 180),
    "Bottom": (50, 262, 140, 98),
    "Shoes": (60, 316, 120, 44),
    "Necklace": (70, 176, 100, 90),
    "Skin": (20, 40, 200, 320),
}


def sprite(slot, label, tint="#FFFFFF", transform=None):
    path = SPRITES / slot / f"{label}.svg"
    if not path.exists():
        return ""
    body = re.sub(r"^.*?<svg[^>]*>|</svg>\s*$", "", path.read_text(), flags=re.S).strip()
    body = body.replace("currentColor", tint)
    attributes = f' transform="{transform}"' if transform else ""
    return f"<g{attributes}>{body}</g>"


def pair(slot, label, tint):
    return sprite(slot, label, tint) + sprite(slot, label, tint, MIRROR)


def head(skin=SKIN, face="Face_Calm", hair=None, hair_tint=HAIR):
    parts = sprite("HairBack", hair, hair_tint) if hair else ""
    parts += sprite("Head", "Human", skin) + sprite("Face", face) + sprite("Mouth", face)
    return parts + (sprite("Hair", hair, hair_tint) if hair else "")


def body(skin=SKIN):
    return pair("Skin", "Arm", skin) + sprite("Skin", "Body", skin)


def legs(skin=SKIN):
    return pair("Skin", "Leg", skin)


def figure_of(item):
    kind, label, tint = item["Kind"], item["Sprite"], item["Color"] or "#FFFFFF"
    if kind == "Face":
        return head(face=label)
    if kind == "Hair":
        return head(hair=label, hair_tint=tint)
    if kind == "HairAccessory":
        return head(hair="Hair_Short") + sprite("HairAccessory", label, tint)
    if kind == "FaceAccessory":
        return head() + sprite("FaceAccessory", label, tint)
    if kind == "Top":
        return body() + sprite("Top", label, tint) + pair("Sleeve", label, tint)
    if kind == "OnePiece":
        return legs() + body() + pair("Bottom", label, tint) + sprite("Top", label, tint) + pair("Sleeve", label, tint)
    if kind == "Bottom":
        return legs() + pair("Bottom", label, tint)
    if kind == "Shoes":
        return pair("Shoes", label, tint)
    if kind == "Necklace":
        return sprite("Skin", "Body", SKIN) + sprite("Necklace", label, tint)
    if kind == "Skin":
        return legs(tint) + body(tint) + head(skin=tint)
    return ""


def character(index):
    row = json.loads(CHARACTERS.read_text()).get(str(index))
    if not row:
        return ""

    def look(key, fallback_tint="#FFFFFF"):
        words = row.get(key, "").split()
        return (words[0], words[1] if len(words) > 1 else fallback_tint) if words else (None, None)

    head_label, skin = look("head", SKIN)
    top, top_tint = look("top")
    bottom, bottom_tint = look("bottom")
    shoes, shoes_tint = look("shoes")
    hair, hair_tint = look("hair")
    parts = sprite("Tail", *look("tail")) if "tail" in row else ""
    parts += legs(skin or SKIN)
    if shoes:
        parts += pair("Shoes", shoes, shoes_tint)
    if bottom or top:
        parts += pair("Bottom", bottom or top, bottom_tint or top_tint)
    parts += body(skin or SKIN)
    if top:
        parts += sprite("Top", top, top_tint) + pair("Sleeve", top, top_tint)
    if "necklace" in row:
        parts += sprite("Necklace", *look("necklace"))
    if hair:
        parts += sprite("HairBack", hair, hair_tint)
    parts += sprite("Head", head_label or "Human", skin or SKIN)
    face = row.get("face", "Face_Calm")
    parts += sprite("Face", face) + sprite("Mouth", face)
    if hair:
        parts += sprite("Hair", hair, hair_tint)
    for key in ("faceAccessory", "hairAccessory"):
        if key in row:
            parts += sprite("FaceAccessory" if key == "faceAccessory" else "HairAccessory", *look(key))
    return parts


def svg(frame, content):
    x, y, w, h = frame
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}">\n{content}\n</svg>\n'


def dye(tint):
    return svg((0, 0, 200, 200), f"""<path d="M78 40h44v26q30 12 30 46v50q0 14-14 14H62q-14 0-14-14v-50q0-34 30-46z" \
fill="{tint}" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>
<rect x="72" y="22" width="56" height="22" rx="6" fill="#F4F1EA" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>
<path d="M66 112q16-20 34 0t34 0" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>
<ellipse cx="74" cy="90" rx="8" ry="14" fill="#FFFFFF" opacity="0.35"/>""")


PIECES = {
    "Petals": ("#F6A5C0", "M0-18Q12-8 0 14Q-12-8 0-18Z"),
    "Snow": ("#A7D3F2", "M0-16V16M-14-8L14 8M-14 8L14-8"),
    "Leaves": ("#E0883A", "M-14 10Q-12-14 14-12Q12 12-14 10ZM-14 10L6-4"),
    "Fireflies": ("#F5D76E", "M0-12A12 12 0 1 1 0 12A12 12 0 1 1 0-12Z"),
    "Bubbles": ("#7FC8F8", "M0-14A14 14 0 1 1 0 14A14 14 0 1 1 0-14Z"),
}


def effect(name):
    tint, piece = PIECES.get(name, ("#FFFFFF", "M0-10A10 10 0 1 1 0 10A10 10 0 1 1 0-10Z"))
    stroke = name in ("Snow", "Leaves")
    places = [(50, 50, 1.2, 10), (140, 40, 0.9, -30), (100, 100, 1.4, 40), (40, 150, 1.0, 70), (155, 140, 1.2, -10)]
    paint = f'fill="none" stroke="{tint}" stroke-width="5" stroke-linecap="round"' if stroke else f'fill="{tint}"'
    drawn = "\n".join(f'<path transform="translate({x} {y}) scale({s}) rotate({r})" d="{piece}" {paint} '
                      f'opacity="0.9"/>' for x, y, s, r in places)
    return svg((0, 0, 200, 200), f'<rect width="200" height="200" rx="28" fill="#3D4A6B"/>\n{drawn}')


def ring_arrow(cx, cy, r, tint, width=14):
    """A ring that turns back on itself, for the goods that undo or restore."""
    start, end = math.radians(-60), math.radians(220)
    x0, y0 = cx + r * math.cos(start), cy + r * math.sin(start)
    x1, y1 = cx + r * math.cos(end), cy + r * math.sin(end)
    # The head points along the ring, at its end.
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    size = width * 1.3
    head = [(x1 + tx * size * 1.2, y1 + ty * size * 1.2), (x1 + nx * size, y1 + ny * size),
            (x1 - nx * size, y1 - ny * size)]
    points = " ".join(f"{x:.1f},{y:.1f}" for x, y in head)
    return (f'<path d="M{x0:.1f} {y0:.1f}A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}" fill="none" stroke="{tint}" '
            f'stroke-width="{width}" stroke-linecap="round"/>\n<polygon points="{points}" fill="{tint}" '
            f'stroke="{tint}" stroke-width="4" stroke-linejoin="round"/>')


def pencil(x, y):
    """A pencil that writes at (x, y), its end up and to the right."""
    return f"""<g transform="translate({x} {y}) rotate(-45)">
<path d="M0 0L22-11H80V11H22Z" fill="#F2C14E" stroke="{INK}" stroke-opacity="0.3" stroke-width="3" \
stroke-linejoin="round"/>
<path d="M0 0L22-11V11Z" fill="#F4D6A5"/><path d="M0 0L8-4V4Z" fill="{INK}"/>
<rect x="22" y="-3" width="58" height="6" fill="#E0A030" opacity="0.6"/>
<rect x="80" y="-11" width="10" height="22" fill="#C9CED6"/>
<rect x="88" y="-11" width="16" height="22" rx="5" fill="#F6A5C0"/>
</g>"""


def badge(x, y, tint, sign):
    return (f'<circle cx="{x}" cy="{y}" r="26" fill="{tint}" stroke="#FFFFFF" stroke-width="6"/>\n'
            f'<path d="{sign}" transform="translate({x} {y})" fill="none" stroke="#FFFFFF" stroke-width="8" '
            f'stroke-linecap="round"/>')


def person(x, y, tint, scale=1):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<path d="M-34 56q0-46 34-46t34 46z" fill="{tint}" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>'
            f'<circle cy="-14" r="24" fill="{SKIN}" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>'
            f'<path d="M-24-18q4-24 24-24t24 24q-10-8-24-8t-24 8z" fill="{HAIR}"/></g>')


def name_tag(tint):
    return f"""<rect x="26" y="46" width="148" height="108" rx="18" fill="#FFFFFF" stroke="{INK}" stroke-opacity="0.3" \
stroke-width="4"/>
<path d="M26 64q0-18 18-18h112q18 0 18 18v22H26z" fill="{tint}"/>
<rect x="48" y="106" width="104" height="10" rx="5" fill="{INK}" opacity="0.25"/>
<rect x="48" y="126" width="68" height="10" rx="5" fill="{INK}" opacity="0.15"/>"""


def flag(tint):
    return f"""<rect x="38" y="24" width="10" height="156" rx="5" fill="#8C5A35"/>
<path d="M48 32H160L136 68L160 104H48Z" fill="{tint}" stroke="{INK}" stroke-opacity="0.3" stroke-width="4" \
stroke-linejoin="round"/>
<rect x="62" y="56" width="56" height="9" rx="4.5" fill="#FFFFFF" opacity="0.7"/>
<rect x="62" y="74" width="36" height="9" rx="4.5" fill="#FFFFFF" opacity="0.5"/>"""


def card(tint):
    return f"""<g transform="rotate(-8 96 100)">
<rect x="46" y="30" width="100" height="134" rx="14" fill="#FFFFFF" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>
<rect x="58" y="42" width="76" height="58" rx="8" fill="{tint}"/>
<circle cx="96" cy="71" r="15" fill="#FFFFFF" opacity="0.7"/>
<rect x="58" y="114" width="76" height="9" rx="4.5" fill="{INK}" opacity="0.25"/>
<rect x="58" y="132" width="50" height="9" rx="4.5" fill="{INK}" opacity="0.15"/>
</g>"""


PLUS = "M-12 0H12M0-12V12"
TOKENS = {
    "ComboRevival": lambda: ring_arrow(100, 104, 66, "#5B8DEF")
    + '\n<path d="M110 46L70 112H98L88 158L132 88H104Z" fill="#F2C14E" stroke="#E09400" stroke-width="5" '
    'stroke-linejoin="round"/>',
    "CardReset": lambda: card("#FFD98A")
    + '\n<circle cx="146" cy="146" r="34" fill="#4FB79A" stroke="#FFFFFF" stroke-width="6"/>\n'
    + ring_arrow(146, 148, 16, "#FFFFFF", 7),
    "ChangeNickname": lambda: name_tag("#5B8DEF") + "\n" + pencil(124, 170),
    "ChangeGroupName": lambda: flag("#4FB79A") + "\n" + pencil(124, 170),
    "ExpandGroupMember": lambda: person(62, 96, "#4FB79A", 1.15) + person(118, 88, "#5B8DEF", 1.35)
    + "\n" + badge(158, 150, "#F2C14E", PLUS),
}


def token(name):
    drawn = TOKENS.get(name)
    return svg((0, 0, 200, 200), drawn()) if drawn else None


WALLS = {
    "Building_Wall_Library": ("#F2E3C6", """<g fill="#8C5A35">{shelves}</g>""", "books"),
    "Building_Wall_Garden": ("#D6F0C8", "", "garden"),
    "Building_Wall_Cafe": ("#F4DCC3", "", "cafe"),
    "Building_Wall_Beach": ("#BFE6F7", "", "beach"),
    "Building_Wall_Night": ("#2E3558", "", "night"),
    "Building_Wall_Space": ("#1B1D3A", "", "space"),
}


def wall(name):
    """A scene of 480 by 640, the shape of the shop's preview."""
    motif = WALLS[name][2]
    colours = ["#E5534B", "#5B8DEF", "#4FB79A", "#F2C14E", "#9B7EDE"]
    if motif == "books":
        drawn = ""
        for shelf in range(4):
            y = 90 + shelf * 140
            drawn += f'<rect x="30" y="{y + 100}" width="420" height="16" fill="#8C5A35"/>'
            for book in range(11):
                height = 70 + (book * 37 + shelf * 13) % 30
                drawn += (f'<rect x="{40 + book * 37}" y="{y + 100 - height}" width="30" height="{height}" rx="4" '
                          f'fill="{colours[(book + shelf) % 5]}"/>')
        scene = drawn
    elif motif == "garden":
        scene = '<rect y="460" width="480" height="180" fill="#7CC36B"/>'
        for flower in range(8):
            x = 40 + flower * 58
            scene += (f'<path d="M{x} 560V480" stroke="#3E8E41" stroke-width="6"/>'
                      f'<circle cx="{x}" cy="470" r="22" fill="{colours[flower % 5]}"/>'
                      f'<circle cx="{x}" cy="470" r="8" fill="#FFF6C2"/>')
        scene += '<circle cx="380" cy="110" r="50" fill="#FFE08A"/>'
    elif motif == "cafe":
        scene = ''.join(f'<rect x="{x}" y="0" width="40" height="640" fill="#EBCDAE"/>' for x in range(0, 480, 80))
        scene += ('<rect x="60" y="120" width="360" height="180" rx="16" fill="#6B4226"/>'
                  '<rect x="80" y="140" width="320" height="140" rx="10" fill="#A7D3F2"/>'
                  '<rect y="470" width="480" height="170" fill="#8C5A35"/>'
                  '<path d="M200 420h80v40q0 30-40 30t-40-30z" fill="#F4F1EA"/>'
                  '<path d="M220 400q10-20 0-40M250 400q10-20 0-40" stroke="#FFFFFF" stroke-width="6" fill="none"/>')
    elif motif == "beach":
        scene = ('<circle cx="360" cy="120" r="60" fill="#FFE08A"/>'
                 '<rect y="360" width="480" height="120" fill="#4FA3D9"/>'
                 '<path d="M0 380q40-16 80 0t80 0t80 0t80 0t80 0t80 0" stroke="#FFFFFF" stroke-width="6" fill="none"/>'
                 '<rect y="470" width="480" height="170" fill="#F2D7A0"/>'
                 '<path d="M100 470V300" stroke="#8C5A35" stroke-width="12"/>'
                 '<path d="M100 300q-60-10-90 30M100 300q60-10 90 30M100 300q-30-50-80-50M100 300q30-50 80-50" '
                 'stroke="#3E8E41" stroke-width="14" fill="none" stroke-linecap="round"/>')
    elif motif == "night":
        scene = '<circle cx="360" cy="120" r="56" fill="#F4F1EA"/><circle cx="386" cy="104" r="50" fill="#2E3558"/>'
        scene += ''.join(f'<circle cx="{(i * 97) % 460 + 10}" cy="{(i * 61) % 360 + 20}" r="{2 + i % 3}" '
                         f'fill="#FFFFFF"/>' for i in range(24))
        scene += ''.join(f'<rect x="{x}" y="{640 - h}" width="70" height="{h}" fill="#1B1F3A"/>'
                         f'<rect x="{x + 15}" y="{660 - h}" width="14" height="18" fill="#F2C14E"/>'
                         for x, h in ((0, 200), (80, 280), (160, 170), (240, 320), (320, 220), (400, 260)))
    else:
        scene = ''.join(f'<circle cx="{(i * 113) % 470 + 5}" cy="{(i * 71) % 630 + 5}" r="{1 + i % 3}" '
                        f'fill="#FFFFFF"/>' for i in range(60))
        scene += ('<circle cx="140" cy="200" r="70" fill="#E0883A"/>'
                  '<ellipse cx="140" cy="200" rx="120" ry="22" fill="none" stroke="#F2C14E" stroke-width="8"/>'
                  '<circle cx="370" cy="460" r="40" fill="#5B8DEF"/><circle cx="356" cy="448" r="10" fill="#A7D3F2"/>')
    return svg((0, 0, 480, 640), f'<rect width="480" height="640" fill="{WALLS[name][0]}"/>\n{scene}')


def main():
    with ITEMS.open(newline="", encoding="utf-8") as table:
        items = list(csv.DictReader(table))
    written = 0
    for item in items:
        category, icon = item["Category"], item["Icon"]
        if category == "Parts":
            picture = svg(FRAMES.get(item["Kind"], (0, 0, 240, 360)), figure_of(item))
        elif category == "Dye":
            picture = dye(item["Color"] or "#FFFFFF")
        elif category == "WallPaper":
            scene = wall(item["Sprite"])
            (OUT / "WallPaper").mkdir(parents=True, exist_ok=True)
            (OUT / "WallPaper" / f"{item['Sprite']}.svg").write_text(scene)
            picture = scene.replace('viewBox="0 0 480 640"', 'viewBox="0 80 480 480"')
        elif category == "BackgroundEffect":
            picture = effect(item["Sprite"])
        elif category == "Disguise":
            picture = svg((10, 10, 220, 350), character(item["Sprite"]))
        elif category == "Etc" and token(icon):
            picture = token(icon)
        else:
            continue
        (OUT / category).mkdir(parents=True, exist_ok=True)
        (OUT / category / f"{icon}.svg").write_text(picture)
        written += 1
    empty = svg((0, 0, 480, 640), '<rect width="480" height="640" fill="#F4F1EA"/>'
                '<rect y="470" width="480" height="170" fill="#E5DCCB"/>')
    (OUT / "WallPaper" / "Building_Wall_Empty.svg").write_text(empty)
    print(f"{written} pictures in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
