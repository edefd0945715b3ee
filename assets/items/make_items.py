#!/usr/bin/env python3
"""Draws every merge item of the built-in content as its own SVG picture into this folder and
writes the picture manifest assets/pictures/items.json.

Each branch is a visual family: one palette and one outline colour, and its levels grow from a
small, plain thing to a big, detailed one; the top level of a branch gets a golden halo and
sparkles. Pictures are drawn in a 100 x 100 box (y down) on a transparent ground: the game puts
them on the branch's rounded tile (the manifest's "tile" colour). The emoji glyph stays in the
manifest as the fallback drawn when the SVG file cannot be read.

Run: python3 assets/items/make_items.py
     python3 assets/items/make_items.py --sheet sheet.png [--sizes 60,90]
The second form also renders the whole catalogue, one branch a row, on its tiles at each size
(pixels of a tile) into one PNG through SDL2_image, the rasteriser the game uses.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
ROOT = os.path.dirname(ASSETS)
CONTENT = os.path.join(ROOT, "content", "JsonFiles")


# Colours darken and lighten as the puppies' do.
sys.path.insert(0, os.path.join(HERE, "..", "puppies"))
from make_puppies import shade  # noqa: E402


def n(v):
    """A number written short."""
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Pic:
    """One picture: shapes drawn in order, gradients shared by colour."""

    def __init__(self, prefix=""):
        self.defs = []
        self.grads = {}
        self.body = []
        self.prefix = prefix
        self.sw = 3.2  # outline width in box units

    def grad(self, c):
        if c not in self.grads:
            gid = "%sg%d" % (self.prefix, len(self.grads))
            self.grads[c] = gid
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
                             '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                             '</linearGradient>' % (gid, shade(c, 1.28), shade(c, 0.9)))
        return "url(#%s)" % self.grads[c]

    def style(self, c, flat=False, line=None, w=None):
        fill = c if flat or c == "none" else self.grad(c)
        edge = line or shade(c, 0.6)
        return 'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (
            fill, edge, n(self.sw if w is None else w))

    def add(self, s):
        self.body.append(s)
        return self

    # Shapes with an outline, filled with a soft top-to-bottom gradient of their colour.
    def circle(self, cx, cy, r, c, **k):
        return self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), self.style(c, **k)))

    def ellipse(self, cx, cy, rx, ry, c, **k):
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            n(cx), n(cy), n(rx), n(ry), self.style(c, **k)))

    def rect(self, x, y, wd, ht, rx, c, **k):
        return self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            n(x), n(y), n(wd), n(ht), n(rx), self.style(c, **k)))

    def poly(self, pts, c, **k):
        return self.add('<polygon points="%s" %s/>' % (
            " ".join("%s,%s" % (n(x), n(y)) for x, y in pts), self.style(c, **k)))

    def path(self, d, c, **k):
        return self.add('<path d="%s" %s/>' % (d, self.style(c, **k)))

    # Lines and flat marks without an outline.
    def line(self, d, c, w=3.0, cap="round", opacity=None):
        op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
        return self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                        'stroke-linejoin="round"%s/>' % (d, c, n(w), cap, op))

    def dot(self, cx, cy, r, c, opacity=None):
        op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
        return self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(cx), n(cy), n(r), c, op))

    def blob(self, d, c, opacity=None):
        op = ' opacity="%s"' % n(opacity) if opacity is not None else ""
        return self.add('<path d="%s" fill="%s"%s/>' % (d, c, op))

    def shine(self, cx, cy, rx, ry, opacity=0.55):
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" opacity="%s"/>' % (
            n(cx), n(cy), n(rx), n(ry), n(opacity)))

    def star(self, cx, cy, r, c, points=5, inner=0.45, **k):
        pts = []
        for i in range(points * 2):
            a = -math.pi / 2 + i * math.pi / points
            rr = r if i % 2 == 0 else r * inner
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        return self.poly(pts, c, **k)

    def sparkle(self, cx, cy, r, c="#FFFFFF"):
        """A four-pointed glint."""
        q = r * 0.22
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            n(cx), n(cy - r), n(cx + q), n(cy - q), n(cx + r), n(cy), n(cx + q), n(cy + q),
            n(cx), n(cy + r), n(cx - q), n(cy + q), n(cx - r), n(cy), n(cx - q), n(cy - q),
            n(cx), n(cy - r))
        return self.add('<path d="%s" fill="%s" stroke="#E8A21A" stroke-width="1" stroke-opacity="0.6"/>'
                        % (d, c))

    def svg(self, halo=False):
        body = "".join(self.body)
        defs = "".join(self.defs)
        if halo:
            gid = self.prefix + "h"
            defs += ('<radialGradient id="%s"><stop offset="0" stop-color="#FFF7C2"/>'
                     '<stop offset="0.6" stop-color="#FFE27A" stop-opacity="0.7"/>'
                     '<stop offset="1" stop-color="#FFE27A" stop-opacity="0"/></radialGradient>' % gid)
            body = '<circle cx="50" cy="50" r="50" fill="url(#%s)"/>' % gid + body
        return defs, body


# ---------------------------------------------------------------------------------------------
# The drawings. Each takes the picture and draws the item in the 100 x 100 box; the level's
# growth (a scale about the box's centre) is applied around it.

OUT = "#5A3A46"  # the common dark ink for small details


def spool(p):
    p.rect(30, 22, 40, 10, 3, "#C98B4E")
    p.rect(30, 72, 40, 10, 3, "#C98B4E")
    p.rect(34, 31, 32, 42, 2, "#E85D75")
    for y in (38, 46, 54, 62):
        p.line("M35 %d L65 %d" % (y, y + 4), shade("#E85D75", 0.7), 1.6)
    p.line("M66 60 Q80 66 76 80", "#E85D75", 2.4)


def needle(p):
    p.line("M73 25 Q90 30 82 48 Q70 70 50 62 Q34 56 40 44", "#4FA3E8", 5)
    p.path("M22 80 L68 22 L78 28 L30 86 Z", "#B8C4D6")
    p.ellipse(72, 26, 4.2, 2, "#FFFFFF", flat=True, w=1.6)
    p.shine(44, 56, 8, 1.4, 0.7)


def yarn(p):
    p.circle(50, 52, 28, "#E84E8A")
    for d in ("M26 44 Q50 34 74 46", "M24 56 Q50 46 76 60", "M30 70 Q52 58 72 72",
              "M40 26 Q30 50 42 78", "M58 25 Q70 50 60 79"):
        p.line(d, shade("#E84E8A", 0.7), 2)
    p.line("M74 62 Q88 72 80 86", "#E84E8A", 3)
    p.shine(40, 38, 8, 4)


def basket(p):
    p.line("M28 48 Q50 10 72 48", "#B07A40", 5)
    p.path("M18 46 L82 46 L74 84 L26 84 Z", "#D9A060")
    for x in (32, 44, 56, 68):
        p.line("M%d 48 L%d 82" % (x, x - (x - 50) * 0.2), shade("#D9A060", 0.7), 2)
    p.line("M22 60 L78 60 M24 72 L76 72", shade("#D9A060", 0.7), 2)
    p.rect(15, 42, 70, 8, 4, "#C98B4E")
    p.circle(40, 38, 7, "#E84E8A")
    p.circle(58, 38, 6, "#4FA3E8")


def toy_box(p):
    p.rect(16, 40, 68, 44, 5, "#E85D75")
    p.path("M12 30 L88 30 L88 42 L12 42 Z", "#F07C90")
    p.rect(42, 48, 16, 10, 3, "#FFCB47")
    p.star(50, 70, 9, "#FFCB47")
    p.circle(30, 24, 8, "#4FA3E8")
    p.path("M60 28 L70 12 L78 28 Z", "#7ED492")


def backpack(p):
    p.line("M36 30 Q36 14 50 14 Q64 14 64 30", "#3E7CC8", 5)
    p.rect(22, 26, 56, 60, 16, "#5C9BE8")
    p.rect(30, 56, 40, 24, 8, "#3E7CC8")
    p.line("M30 42 Q50 48 70 42", "#FFCB47", 3)
    p.circle(50, 68, 4, "#FFCB47")
    p.shine(36, 36, 6, 3)
    p.circle(76, 36, 6, "#E84E8A")


def cart(p):
    p.line("M10 26 L22 26 L30 66 L78 66", "#5A6B80", 5)
    p.path("M24 34 L86 34 L80 60 L30 60 Z", "#FF8A5C")
    for x in (40, 54, 68):
        p.line("M%d 36 L%d 58" % (x, x - 2), shade("#FF8A5C", 0.7), 2)
    p.circle(36, 78, 7, "#5A6B80")
    p.circle(70, 78, 7, "#5A6B80")
    p.circle(44, 28, 7, "#E84E8A")
    p.rect(56, 18, 14, 14, 3, "#7ED492")
    p.circle(76, 26, 6, "#FFCB47")


def tent(p):
    p.path("M50 14 L88 82 L12 82 Z", "#FF6F6F")
    p.path("M50 14 L66 82 L34 82 Z", "#FFE0A0")
    p.path("M50 40 L60 82 L40 82 Z", "#6B3E4E")
    p.line("M50 14 L50 6", "#8A5A44", 3)
    p.path("M50 6 L64 10 L50 14 Z", "#FFCB47", w=1.6)
    p.line("M12 82 L88 82", "#8A5A44", 3)


def toy_shop(p):
    p.rect(16, 36, 68, 50, 4, "#FFE8C0")
    for i in range(5):
        c = "#E85D75" if i % 2 == 0 else "#FFFFFF"
        p.path("M%d 24 L%d 24 L%d 40 Q%d 46 %d 40 Z" % (12 + i * 15.2, 27 + i * 15.2, 27 + i * 15.2,
                                                        19.6 + i * 15.2, 12 + i * 15.2), c, line="#B83E56", w=2)
    p.rect(22, 48, 26, 22, 3, "#9FD8F5")
    p.rect(56, 50, 20, 36, 3, "#C98B4E")
    p.circle(30, 62, 4, "#E84E8A", w=1.4)
    p.circle(40, 60, 4, "#FFCB47", w=1.4)
    p.rect(32, 12, 36, 12, 4, "#5C9BE8")
    p.star(50, 18, 4.5, "#FFCB47", w=1)


def funfair(p):
    p.path("M50 50 L32 88 L38 88 L50 62 L62 88 L68 88 Z", "#8A6BD6")
    p.circle(50, 46, 34, "#FFFFFF", flat=True, line="#E85D75", w=3.5)
    for i in range(8):
        a = i * math.pi / 4
        p.line("M50 46 L%s %s" % (n(50 + 32 * math.cos(a)), n(46 + 32 * math.sin(a))), "#E85D75", 2)
    cols = ["#FFCB47", "#4FA3E8", "#7ED492", "#FF8A5C"]
    for i in range(8):
        a = i * math.pi / 4 + math.pi / 8
        p.rect(50 + 34 * math.cos(a) - 6, 46 + 34 * math.sin(a) - 4, 12, 10, 3, cols[i % 4], w=1.8)
    p.circle(50, 46, 6, "#FFCB47")
    p.line("M20 90 L80 90", "#8A5A44", 3)


# Toys
def bone(p, c="#FFF3DC"):
    d = ("M30 40 Q22 28 32 24 Q40 22 42 32 L58 32 Q60 22 68 24 Q78 28 70 40 Q78 52 68 56 Q60 58 58 48 "
         "L42 48 Q40 58 32 56 Q22 52 30 40 Z")
    p.add('<g transform="rotate(-30 50 40) translate(0 12)">')
    p.path(d, c)
    p.shine(48, 36, 8, 1.8)
    p.add('</g>')


def squeaky_bone(p):
    bone(p, "#FFB3C6")
    p.circle(50, 52, 4, "#FFFFFF", w=1.6)


def tennis(p):
    p.circle(50, 52, 26, "#D6F24A", line="#8AA61E")
    p.line("M28 38 Q48 52 30 70", "#FFFFFF", 3.5)
    p.line("M72 34 Q52 50 70 68", "#FFFFFF", 3.5)
    p.shine(40, 40, 6, 3.5)


def rope(p):
    p.line("M22 66 Q40 40 50 50 Q60 60 78 34", "#5A3A46", 13)
    p.line("M22 66 Q40 40 50 50 Q60 60 78 34", "#E8D0A0", 9)
    p.line("M22 66 Q40 40 50 50 Q60 60 78 34", "#E85D75", 3, cap="butt")
    p.circle(20, 68, 9, "#5C9BE8")
    p.circle(80, 32, 9, "#5C9BE8")


def disc(p):
    p.ellipse(50, 54, 36, 16, "#FF8A5C")
    p.ellipse(50, 50, 26, 9, "#FFB38A", flat=True, line="#E06A3A", w=2)
    p.shine(40, 48, 10, 2.5)


def soccer(p):
    p.circle(50, 52, 32, "#FFFFFF", flat=True, line="#3A3A4A")
    p.poly([(50, 40), (61, 48), (57, 61), (43, 61), (39, 48)], "#3A3A4A", flat=True, w=1.5)
    for a in range(5):
        ang = -math.pi / 2 + a * 2 * math.pi / 5
        x, y = 50 + 28 * math.cos(ang), 52 + 28 * math.sin(ang)
        p.dot(x, y, 5.5, "#3A3A4A")
        p.line("M%s %s L%s %s" % (n(50 + 12 * math.cos(ang)), n(52 + 12 * math.sin(ang)), n(x), n(y)),
               "#3A3A4A", 1.5)
    p.shine(38, 38, 8, 4)


def teddy(p):
    c = "#C98B4E"
    p.circle(30, 26, 10, c)
    p.circle(70, 26, 10, c)
    p.ellipse(50, 72, 26, 22, c)
    p.circle(50, 40, 22, c)
    p.ellipse(50, 48, 10, 8, "#F2D2A8", flat=True, w=0)
    p.dot(50, 44, 3.4, OUT)
    p.dot(42, 36, 2.6, OUT)
    p.dot(58, 36, 2.6, OUT)
    p.ellipse(50, 74, 12, 11, "#F2D2A8", flat=True, w=0)
    p.path("M40 60 L50 66 L60 60 L60 68 L50 63 L40 68 Z", "#E85D75", w=1.4)


def boomerang(p):
    p.path("M18 34 Q50 20 82 34 Q90 40 82 46 Q56 40 50 64 Q46 74 38 70 Q40 46 18 42 Q12 38 18 34 Z",
           "#FF8A5C")
    p.line("M26 37 L40 37 M60 33 L74 36", "#FFE0A0", 3)
    p.dot(50, 40, 3, "#4FA3E8")


def kite(p):
    p.poly([(50, 10), (74, 38), (50, 72), (26, 38)], "#4FA3E8")
    p.poly([(50, 10), (74, 38), (50, 38)], "#FF6F6F", w=1.6)
    p.poly([(50, 38), (26, 38), (50, 72)], "#FFCB47", w=1.6)
    p.line("M50 72 Q40 82 52 86 Q62 90 54 96", OUT, 1.8)
    for x, y in ((45, 80), (55, 88)):
        p.path("M%d %d l-5 -3 l0 6 Z M%d %d l5 -3 l0 6 Z" % (x, y, x, y), "#E84E8A", w=1)


def skateboard(p):
    p.path("M10 50 Q12 40 22 42 L78 42 Q88 40 90 50 Q88 56 80 55 L20 55 Q12 56 10 50 Z", "#8A6BD6")
    p.line("M24 48 L76 48", "#FFCB47", 3)
    p.circle(28, 64, 7, "#FFCB47")
    p.circle(72, 64, 7, "#FFCB47")
    p.star(50, 48, 4, "#FFFFFF", w=1)


def slide(p):
    p.line("M24 88 L24 22 M40 88 L40 22", "#5C9BE8", 4)
    for y in (34, 48, 62, 76):
        p.line("M24 %d L40 %d" % (y, y), "#5C9BE8", 3)
    p.path("M38 22 L46 22 Q56 60 86 78 L86 88 L80 88 Q52 72 38 30 Z", "#FF6F6F")
    p.rect(18, 16, 28, 8, 3, "#FFCB47")
    p.line("M14 88 L90 88", "#7ED492", 4)


def carousel_horse(p):
    p.line("M50 6 L50 94", "#FFCB47", 4)
    c = "#FFFFFF"
    p.path("M24 50 Q24 38 38 38 L60 38 Q64 26 72 22 L82 28 Q84 36 76 38 L72 50 Q72 60 62 62 L36 62 "
           "Q24 62 24 50 Z", c, line="#A06A8A")
    p.line("M30 60 L24 76 M42 62 L42 80 M58 62 L60 80 M68 58 L76 72", "#A06A8A", 4)
    p.path("M62 26 Q60 40 54 44 Q50 36 58 24 Z", "#E84E8A", w=1.6)
    p.path("M24 46 Q12 44 12 58 Q20 50 24 54 Z", "#E84E8A", w=1.6)
    p.rect(38, 36, 16, 8, 2, "#4FA3E8", w=1.6)
    p.dot(74, 30, 1.8, OUT)


def train(p):
    p.rect(12, 40, 40, 34, 4, "#E85D75")
    p.rect(14, 24, 22, 18, 3, "#E85D75")
    p.rect(18, 28, 14, 10, 2, "#9FD8F5", w=1.8)
    p.rect(40, 16, 8, 24, 2, "#3A3A4A")
    p.path("M36 14 L52 14 L50 8 L38 8 Z", "#3A3A4A", w=1.6)
    p.rect(56, 46, 34, 28, 4, "#5C9BE8")
    p.rect(62, 52, 22, 10, 2, "#FFCB47", w=1.6)
    p.line("M52 66 L56 66", OUT, 3)
    for x in (22, 42, 64, 82):
        p.circle(x, 78, 7, "#3A3A4A")
        p.dot(x, 78, 2.4, "#FFCB47")
    p.path("M8 74 L14 66 L14 80 Z", "#FFCB47", w=1.6)
    p.circle(28, 6, 5, "#FFFFFF", flat=True, line="#C0C8D8", w=1.5)
    p.circle(18, 4, 3.5, "#FFFFFF", flat=True, line="#C0C8D8", w=1.5)


# Kitchen
STEEL = "#C8D2E0"


def spoon(p):
    p.add('<g transform="rotate(35 50 50)">')
    p.ellipse(50, 28, 13, 17, STEEL)
    p.rect(46.5, 42, 7, 44, 3.5, STEEL)
    p.shine(46, 24, 4, 7)
    p.add('</g>')


def cutlery(p):
    p.add('<g transform="rotate(-20 50 50)">')
    p.path("M30 12 L30 32 Q30 40 36 40 L36 88 L42 88 L42 40 Q48 40 48 32 L48 12 L45 12 L45 30 L42 30 "
           "L42 12 L38 12 L38 30 L35 30 L35 12 Z", STEEL)
    p.add('</g><g transform="rotate(20 50 50)">')
    p.path("M58 12 Q72 20 70 52 L66 52 L66 88 L60 88 L60 52 Q58 30 58 12 Z", STEEL)
    p.add('</g>')


def feeding_bowl(p):
    p.path("M14 48 L86 48 Q84 82 50 84 Q16 82 14 48 Z", "#5C9BE8")
    p.ellipse(50, 48, 36, 8, "#3E7CC8")
    p.ellipse(50, 47, 30, 5, "#C98B4E", flat=True, w=0)
    p.path("M40 62 Q40 56 46 58 L54 58 Q60 56 60 62 Q60 68 54 66 L46 66 Q40 68 40 62 Z", "#FFFFFF", w=1.5)
    p.shine(30, 60, 4, 8)


def skillet(p):
    p.rect(62, 44, 34, 9, 4, "#6B4B3E")
    p.circle(42, 50, 28, "#4A4E5A")
    p.circle(42, 50, 22, "#6A6E7A", flat=True, w=1.5)
    p.ellipse(38, 48, 11, 10, "#FFFFFF", flat=True, line="#E8E0D0", w=1.5)
    p.circle(40, 48, 5, "#FFB400", w=1.5)


def stew_pot(p):
    p.line("M40 16 Q44 10 40 4 M52 16 Q56 10 52 4 M64 16 Q68 10 64 4", "#FFFFFF", 2.5, opacity=0.9)
    p.rect(8, 40, 14, 8, 4, "#B84A3A")
    p.rect(78, 40, 14, 8, 4, "#B84A3A")
    p.path("M16 34 L84 34 L80 82 Q50 90 20 82 Z", "#E86A4A")
    p.ellipse(50, 34, 36, 8, "#B84A3A")
    p.ellipse(50, 33, 30, 5, "#F0A040", flat=True, w=0)
    p.dot(40, 32, 3, "#7ED492")
    p.dot(58, 33, 3, "#FF8A5C")
    p.shine(28, 54, 4, 12, 0.4)


def fondue(p):
    p.line("M62 30 L80 8 M70 30 L90 14", "#8A8A9A", 2.2)
    p.circle(80, 8, 3, "#FFE08A", w=1)
    p.circle(90, 14, 3, "#FFE08A", w=1)
    p.path("M18 34 L82 34 Q84 70 50 72 Q16 70 18 34 Z", "#F28A3A")
    p.ellipse(50, 34, 32, 7, "#D06A2A")
    p.ellipse(50, 33, 27, 4.5, "#FFD24A", flat=True, w=0)
    p.line("M30 72 L24 90 M70 72 L76 90 M50 74 L50 90", "#6B4B3E", 4)
    p.path("M40 90 Q50 80 60 90 Z", "#FF6F3A", w=1.5)
    p.dot(50, 87, 2.5, "#FFE14D")


def lunch_box(p):
    p.path("M36 26 Q36 14 50 14 Q64 14 64 26", "none", line="#3E7CC8", w=5)
    p.rect(12, 26, 76, 56, 10, "#5CC8A0")
    p.rect(12, 26, 76, 16, 8, "#3FAE86")
    p.rect(44, 36, 12, 10, 3, "#FFCB47")
    p.circle(32, 62, 8, "#FF6F6F")
    p.line("M32 54 Q34 50 38 50", "#7ED492", 2.5)
    p.rect(50, 54, 26, 16, 4, "#FFF3DC")
    p.dot(58, 62, 2.4, "#E85D75")
    p.dot(68, 62, 2.4, "#E85D75")


def food_truck(p):
    p.rect(8, 30, 56, 44, 6, "#FFCB47")
    p.path("M64 40 L80 40 L92 56 L92 74 L64 74 Z", "#FFB400")
    p.path("M68 44 L78 44 L86 56 L68 56 Z", "#9FD8F5", w=1.8)
    p.rect(14, 38, 36, 18, 3, "#5A3A46", flat=True, w=0)
    for i in range(4):
        p.path("M%d 30 L%d 30 L%d 40 Q%d 44 %d 40 Z" % (8 + i * 14, 22 + i * 14, 22 + i * 14, 15 + i * 14,
                                                        8 + i * 14),
               "#E85D75" if i % 2 == 0 else "#FFFFFF", line="#B83E56", w=1.6)
    p.circle(24, 50, 5, "#FFB38A", w=1.2)
    p.path("M34 52 L44 52 L39 44 Z", "#F28A3A", w=1.2)
    p.circle(26, 78, 9, "#3A3A4A")
    p.circle(76, 78, 9, "#3A3A4A")
    p.dot(26, 78, 3, STEEL)
    p.dot(76, 78, 3, STEEL)
    p.rect(28, 14, 32, 14, 5, "#E85D75")
    p.path("M38 21 Q38 17 41 18 L47 18 Q50 17 50 21 Q50 25 47 24 L41 24 Q38 25 38 21 Z", "#FFFFFF", w=1)


# Meals
def biscuit(p):
    bone(p, "#E8B070")
    for x, y in ((40, 40), (50, 36), (60, 32)):
        p.dot(x, y + 8, 1.8, "#A06A3A")


def carrot(p):
    p.path("M30 30 Q44 24 58 36 Q52 52 22 84 Q20 86 18 84 Q22 52 30 30 Z", "#FF8A2A")
    p.line("M32 44 L40 46 M28 58 L36 58 M26 70 L31 70", shade("#FF8A2A", 0.7), 2)
    p.path("M50 32 Q56 14 68 10 Q62 24 54 34 Z", "#6CC95A")
    p.path("M54 34 Q72 24 84 28 Q72 36 58 38 Z", "#6CC95A")
    p.path("M50 30 Q46 16 52 8 Q56 20 54 32 Z", "#6CC95A")


def apple(p):
    p.path("M50 36 Q66 24 78 38 Q88 56 74 76 Q62 90 50 82 Q38 90 26 76 Q12 56 22 38 Q34 24 50 36 Z",
           "#F0484A")
    p.line("M50 36 Q50 26 56 18", "#7A4A2A", 3)
    p.path("M54 26 Q66 14 78 20 Q68 32 54 26 Z", "#6CC95A", w=1.8)
    p.shine(34, 48, 5, 9)


def cheese(p):
    p.poly([(14, 46), (70, 22), (88, 46)], "#FFE07A", w=2.6)
    p.path("M14 46 L88 46 L88 78 L14 78 Z", "#FFCB47")
    for x, y, r in ((30, 58, 6), (56, 66, 7), (76, 56, 4), (44, 72, 3.5), (64, 36, 4)):
        p.circle(x, y, r, "#E8A21A", flat=True, w=1.2)


def egg(p):
    p.path("M50 16 Q76 18 80 56 Q80 86 50 86 Q20 86 20 56 Q24 18 50 16 Z", "#FFFFFF", flat=True,
           line="#C9B8A0")
    p.path("M22 56 L32 48 L40 58 L50 48 L60 58 L68 48 L78 56 Q80 86 50 86 Q20 86 22 56 Z", "#FFF6EA",
           line="#C9B8A0", w=2)
    p.circle(50, 68, 11, "#FFB400", w=2)
    p.shine(36, 34, 5, 8, 0.9)


def drumstick(p):
    p.add('<g transform="rotate(-35 50 50)">')
    p.rect(44, 56, 12, 26, 4, "#FFF3DC")
    p.circle(44, 84, 6, "#FFF3DC")
    p.circle(56, 84, 6, "#FFF3DC")
    p.path("M50 14 Q74 16 74 40 Q74 60 52 62 Q26 60 26 40 Q26 16 50 14 Z", "#D9822A")
    p.shine(40, 30, 6, 5, 0.4)
    p.add('</g>')


def steak(p):
    p.path("M18 44 Q16 22 42 22 Q66 20 80 34 Q92 48 80 64 Q68 80 44 78 Q22 76 18 60 Z", "#D8485A")
    p.path("M26 48 Q30 34 46 32 Q62 30 70 40 Q76 50 68 58 Q58 66 44 64 Q28 62 26 48 Z", "#F07C8A",
           line="#FFFFFF", w=2)
    p.circle(62, 46, 6, "#FFF3F0", w=1.5)
    p.line("M30 70 L42 58 M44 72 L58 56", "#B03040", 2, opacity=0.6)
    p.add('<path d="M74 78 q6 -10 12 -4" fill="none" stroke="#6CC95A" stroke-width="4" stroke-linecap="round"/>')


def meaty_bone(p):
    p.add('<g transform="rotate(-30 50 50)">')
    for x in (18, 82):
        p.circle(x, 44, 7, "#FFF3DC")
        p.circle(x, 56, 7, "#FFF3DC")
    p.rect(18, 44, 64, 12, 5, "#FFF3DC")
    p.path("M30 36 Q50 26 70 36 Q78 50 70 64 Q50 74 30 64 Q22 50 30 36 Z", "#C8483A")
    p.path("M34 42 Q50 34 66 42 Q54 48 34 42 Z", "#F07C6A", w=0)
    p.add('</g>')


def pot_pie(p):
    p.path("M12 52 L88 52 L80 82 L20 82 Z", "#F0A040")
    p.path("M12 52 Q14 30 50 28 Q86 30 88 52 Q70 58 50 56 Q30 58 12 52 Z", "#F8C878")
    for x in (28, 40, 52, 64, 74):
        p.dot(x, 53, 3.4, "#F8C878")
    p.line("M38 36 L44 46 M50 34 L50 46 M62 36 L56 46", "#C0782A", 2.4)
    p.line("M40 24 Q44 18 40 12 M58 24 Q62 18 58 12", "#FFFFFF", 2.5, opacity=0.85)


def bento(p):
    p.rect(8, 24, 84, 62, 8, "#C8483A")
    p.rect(14, 30, 72, 50, 4, "#2A2A3A", flat=True, w=0)
    p.rect(16, 32, 32, 46, 3, "#FFFFFF", flat=True, line="#E0E0E0", w=1)
    for x, y in ((24, 42), (36, 50), (26, 64), (40, 70)):
        p.dot(x, y, 2.5, "#F0F0F0")
    p.rect(24, 48, 12, 10, 1, "#3A5A3A", flat=True, w=0)
    p.rect(52, 32, 32, 20, 3, "#6CC95A", flat=True, line="#4A9A3A", w=1.2)
    p.circle(62, 42, 5, "#FF6F6F", w=1.2)
    p.circle(74, 42, 5, "#FFB400", w=1.2)
    p.rect(52, 56, 32, 22, 3, "#F8C878", flat=True, line="#D0A050", w=1.2)
    p.ellipse(68, 67, 10, 6, "#D9822A", w=1.2)


def pupcake(p):
    p.path("M24 56 L76 56 L68 88 L32 88 Z", "#5C9BE8")
    for x in (36, 44, 52, 60, 68):
        p.line("M%d 58 L%d 86" % (x, x - (x - 50) * 0.25), shade("#5C9BE8", 0.7), 1.6)
    p.path("M20 58 Q14 46 26 42 Q26 28 42 30 Q50 18 60 28 Q76 26 74 42 Q86 46 80 58 Z", "#FFC6E0")
    p.circle(50, 20, 7, "#E8303A")
    p.line("M50 14 Q54 6 60 6", "#6CC95A", 2)
    for x, y, c in ((32, 46, "#FFCB47"), (46, 40, "#5C9BE8"), (62, 44, "#7ED492"), (54, 52, "#E85D75"),
                    (70, 52, "#FFCB47")):
        p.line("M%d %d l3 2" % (x, y), c, 2.6)
    # a paw print on the wrapper
    p.dot(50, 76, 4, "#FFFFFF")
    for dx, dy in ((-6, -6), (-2, -9), (2, -9), (6, -6)):
        p.dot(50 + dx, 76 + dy, 1.8, "#FFFFFF")


def feast(p):
    p.ellipse(50, 70, 44, 16, "#FFFFFF", flat=True, line="#B0B8C8")
    p.ellipse(50, 68, 34, 10, "#F0F4FA", flat=True, line="#D0D8E4", w=1.5)
    p.path("M22 66 Q22 38 50 36 Q78 38 78 66 Z", "#D9822A")
    p.shine(38, 48, 8, 5, 0.4)
    p.rect(30, 30, 8, 12, 2, "#FFF3DC", w=1.6)
    p.rect(62, 30, 8, 12, 2, "#FFF3DC", w=1.6)
    p.circle(16, 64, 5, "#6CC95A", w=1.4)
    p.circle(84, 64, 5, "#FF6F6F", w=1.4)
    p.circle(26, 72, 4, "#FFB400", w=1.2)
    p.circle(74, 72, 4, "#6CC95A", w=1.2)
    p.line("M42 28 Q46 20 42 12 M58 28 Q62 20 58 12", "#FFFFFF", 2.5, opacity=0.85)


# Bathroom
WATER = "#7CC8F0"


def bucket(p):
    p.line("M26 40 Q50 8 74 40", "#8A8A9A", 3.5)
    p.path("M22 38 L78 38 L70 84 L30 84 Z", "#5C9BE8")
    p.ellipse(50, 38, 28, 6, "#3E7CC8")
    p.ellipse(50, 37.5, 23, 3.8, WATER, flat=True, w=0)
    p.line("M27 52 L73 52", shade("#5C9BE8", 0.7), 2)
    p.shine(36, 62, 3.5, 10, 0.4)


def shower(p):
    p.line("M20 90 L20 22 Q20 12 32 12 L56 12 L56 22", "#A0AEC0", 5)
    p.path("M36 22 L76 22 Q78 34 56 34 Q34 34 36 22 Z", STEEL)
    for x, y in ((42, 42), (52, 46), (62, 42), (70, 50), (46, 58), (58, 60), (38, 70), (66, 70),
                 (50, 76), (42, 86), (60, 86)):
        p.path("M%d %d q5 7 0 10 q-5 -3 0 -10 Z" % (x, y), WATER, w=1.4)


def bathtub(p):
    p.circle(30, 24, 7, "#FFFFFF", flat=True, line="#A8D8F0", w=2)
    p.circle(44, 18, 9, "#FFFFFF", flat=True, line="#A8D8F0", w=2)
    p.circle(60, 24, 7, "#FFFFFF", flat=True, line="#A8D8F0", w=2)
    p.line("M80 46 L80 24 Q80 16 72 16 L68 16", "#A0AEC0", 3.5)
    p.ellipse(50, 44, 38, 6, "#FFFFFF", flat=True, line="#A8D8F0", w=2)
    p.path("M10 44 L90 44 Q90 74 70 78 L30 78 Q10 74 10 44 Z", "#FFFFFF", line="#7C9AB8")
    p.line("M28 78 L24 88 M72 78 L76 88", "#FFCB47", 4)
    p.ellipse(50, 44, 34, 3.5, WATER, flat=True, w=0)
    p.path("M34 38 Q34 30 42 30 L46 30 Q50 26 54 30 Q56 34 52 36 L40 40 Z", "#FFCB47", w=1.5)


def mirror(p):
    p.rect(40, 76, 20, 12, 2, "#C98B4E")
    p.line("M50 66 L50 78", "#C98B4E", 4)
    p.ellipse(50, 40, 28, 32, "#FFCB47")
    p.ellipse(50, 40, 22, 26, "#BFE8FF", line="#E8A21A", w=2)
    p.line("M38 30 L48 22 M38 42 L58 24", "#FFFFFF", 3, opacity=0.8)
    for a in range(0, 360, 45):
        r = math.radians(a)
        p.dot(50 + 28 * math.cos(r), 40 + 32 * math.sin(r), 2.4, "#FFFFFF")


def grooming_van(p):
    p.path("M8 42 Q8 28 22 28 L66 28 Q74 28 80 36 L92 52 L92 74 L8 74 Z", "#FFFFFF", line="#5C9BE8")
    p.path("M68 34 L78 36 L88 52 L68 52 Z", "#9FD8F5", w=1.8)
    p.rect(14, 36, 20, 14, 3, "#9FD8F5", w=1.8)
    p.rect(8, 56, 84, 8, 0, "#5C9BE8", flat=True, w=0)
    p.dot(50, 42, 5, "#E84E8A")
    for dx, dy in ((-6, -5), (-2, -8), (2, -8), (6, -5)):
        p.dot(50 + dx, 42 + dy - 2, 2, "#E84E8A")
    p.circle(26, 76, 9, "#3A3A4A")
    p.circle(74, 76, 9, "#3A3A4A")
    p.dot(26, 76, 3, STEEL)
    p.dot(74, 76, 3, STEEL)


def salon(p):
    p.rect(10, 34, 58, 52, 4, "#FFE0EC")
    p.path("M6 34 L72 34 L66 22 L12 22 Z", "#E84E8A")
    p.rect(18, 46, 22, 18, 3, "#9FD8F5", w=1.8)
    p.rect(46, 52, 16, 34, 3, "#C98B4E")
    p.rect(74, 18, 14, 66, 7, "#FFFFFF", line="#7C9AB8")
    for y in (22, 36, 50, 64):
        p.path("M75 %d L87 %d L87 %d L75 %d Z" % (y + 8, y, y + 6, y + 14), "#E85D75", w=0)
    for y in (28, 42, 56):
        p.path("M75 %d L87 %d L87 %d L75 %d Z" % (y + 8, y, y + 3, y + 11), "#5C9BE8", w=0)
    p.circle(81, 16, 5, STEEL)
    p.circle(81, 86, 5, STEEL)


def spa(p):
    for x in (32, 50, 68):
        p.line("M%d 40 Q%d 30 %d 22 Q%d 14 %d 6" % (x, x - 6, x, x + 6, x), "#FFFFFF", 4, opacity=0.9)
    p.ellipse(50, 68, 44, 20, "#8A9AA8")
    p.ellipse(50, 62, 38, 12, "#7CD4E8", line="#4AAAC8", w=2)
    for x, y, r in ((14, 62, 7), (86, 62, 7), (28, 80, 8), (72, 80, 8), (50, 84, 7)):
        p.circle(x, y, r, "#B0BCC8")
    p.ellipse(42, 58, 10, 2.5, "#FFFFFF", flat=True, w=0)
    p.dot(62, 64, 2, "#FFFFFF")


# Grooming
def sponge(p):
    p.path("M16 40 Q14 28 28 28 L74 28 Q86 28 84 40 L84 68 Q86 80 72 80 L28 80 Q14 80 16 68 Z",
           "#FFE14D")
    p.path("M16 40 Q14 28 28 28 L74 28 Q86 28 84 40 L84 44 L16 44 Z", "#6CC95A", w=2)
    for x, y, r in ((30, 56, 3.5), (46, 64, 2.6), (62, 56, 4), (72, 70, 2.6), (38, 72, 2.6), (54, 52, 2)):
        p.dot(x, y, r, "#E8B800")


def soap(p):
    p.circle(72, 24, 7, "#FFFFFF", flat=True, line="#A8D8F0", w=2)
    p.circle(82, 40, 4.5, "#FFFFFF", flat=True, line="#A8D8F0", w=1.6)
    p.path("M16 50 Q14 38 28 38 L72 38 Q86 38 84 50 L84 70 Q84 80 72 80 L28 80 Q16 80 16 70 Z",
           "#F7A8C8")
    p.path("M22 48 Q22 44 28 44 L72 44 Q78 44 78 48 L78 56 L22 56 Z", "#FFFFFF", flat=True, w=0)
    p.rect(30, 60, 40, 12, 5, "#FFC6E0", flat=True, line="#E88AB0", w=1.4)


def shampoo(p):
    p.rect(40, 12, 20, 10, 3, "#5C9BE8")
    p.rect(44, 22, 12, 8, 2, "#5C9BE8")
    p.path("M30 40 Q30 30 44 30 L56 30 Q70 30 70 40 L72 82 Q72 88 64 88 L36 88 Q28 88 28 82 Z",
           "#7ED4C8")
    p.rect(34, 48, 32, 26, 5, "#FFFFFF", flat=True, line="#4AAAA0", w=1.4)
    p.dot(50, 62, 4, "#E84E8A")
    for dx, dy in ((-5, -5), (-1.7, -7.5), (1.7, -7.5), (5, -5)):
        p.dot(50 + dx, 62 + dy, 1.8, "#E84E8A")
    p.shine(34, 44, 2.5, 6)


def toothbrush(p):
    p.add('<g transform="rotate(-40 50 50)">')
    p.rect(16, 46, 62, 10, 5, "#5C9BE8")
    p.rect(60, 30, 22, 16, 3, "#FFFFFF", line="#A8C8E0", w=2)
    for x in (64, 70, 76):
        p.line("M%d 32 L%d 44" % (x, x), "#7CC8F0", 2)
    p.add('<path d="M62 30 q6 -8 12 -2 q6 -6 10 2 Z" fill="#FFFFFF" stroke="#A8D8F0" stroke-width="1.6"/>')
    p.add('</g>')


def trimmer(p):
    p.add('<g transform="rotate(-25 50 50)">')
    p.path("M36 30 L64 30 L62 86 Q50 92 38 86 Z", "#8A6BD6")
    p.rect(32, 16, 36, 16, 4, STEEL)
    for x in (36, 42, 48, 54, 60):
        p.line("M%d 10 L%d 17" % (x, x), "#8A96A8", 2.6)
    p.rect(44, 46, 12, 16, 5, "#FFCB47", w=1.6)
    p.dot(50, 74, 2.5, "#7ED492")
    p.add('</g>')


def polish(p):
    p.rect(40, 8, 20, 30, 5, "#3A3A4A")
    p.rect(36, 36, 28, 6, 2, "#5A5A6A")
    p.path("M28 52 Q28 42 40 42 L60 42 Q72 42 72 52 L72 80 Q72 88 62 88 L38 88 Q28 88 28 80 Z",
           "#E8306A")
    p.shine(38, 56, 3, 10)
    p.dot(58, 70, 6, "#FFFFFF", opacity=0.35)


def bow(p):
    c = "#E84E8A"
    p.path("M50 50 Q30 24 14 32 Q6 50 14 68 Q30 76 50 50 Z", c)
    p.path("M50 50 Q70 24 86 32 Q94 50 86 68 Q70 76 50 50 Z", c)
    p.path("M46 54 L34 88 L42 84 L46 92 L52 56 Z", c, w=2)
    p.path("M54 54 L66 88 L58 84 L54 92 L48 56 Z", c, w=2)
    p.ellipse(50, 50, 8, 10, shade(c, 0.85))
    p.line("M22 44 Q30 46 38 50 M78 44 Q70 46 62 50", "#FFFFFF", 2.2, opacity=0.6)


def shades(p):
    p.line("M10 40 L90 40", "#3A3A4A", 4)
    p.path("M10 40 L46 40 L44 56 Q40 66 28 66 Q14 66 12 54 Z", "#2A2A3A", line="#111118")
    p.path("M54 40 L90 40 L88 54 Q86 66 72 66 Q60 66 56 56 Z", "#2A2A3A", line="#111118")
    p.line("M18 46 L26 46 M62 46 L70 46", "#8AD8FF", 3, opacity=0.9)
    p.line("M46 44 Q50 40 54 44", "#3A3A4A", 3)


def top_hat(p):
    p.ellipse(50, 78, 42, 10, "#3A3A4A", line="#111118")
    p.path("M28 24 Q28 18 36 18 L64 18 Q72 18 72 24 L70 76 L30 76 Z", "#3A3A4A", line="#111118")
    p.rect(29, 60, 42, 10, 0, "#E84E8A", line="#A02A5A", w=2)
    p.ellipse(50, 20, 22, 4, "#4A4A5A", flat=True, w=0)
    p.shine(36, 42, 2.5, 12, 0.3)
    p.star(62, 65, 4, "#FFCB47", w=1)


def best_in_show(p):
    p.path("M32 10 L44 10 L56 44 L44 50 Z", "#E84E8A", w=2)
    p.path("M68 10 L56 10 L44 44 L56 50 Z", "#5C9BE8", w=2)
    p.circle(50, 62, 26, "#FFCB47", line="#C88A10")
    p.circle(50, 62, 19, "#FFE07A", flat=True, line="#E8A21A", w=2)
    p.dot(50, 66, 6, "#C88A10")
    for dx, dy in ((-7, -6), (-2.5, -10), (2.5, -10), (7, -6)):
        p.dot(50 + dx, 66 + dy, 2.6, "#C88A10")


# Garden helpers
LEAF = "#6CC95A"


def chestnut(p):
    p.path("M50 24 Q76 26 78 54 Q78 80 50 82 Q22 80 22 54 Q24 26 50 24 Z", "#A0582A")
    p.path("M26 62 Q50 70 74 62 Q72 80 50 82 Q28 80 26 62 Z", "#E8C898", w=2)
    p.line("M50 24 Q52 16 58 12", "#6B3E1E", 3)
    p.shine(38, 40, 5, 8, 0.45)


def flower_pot(p):
    p.path("M50 50 Q48 34 50 24", LEAF, w=0)
    p.line("M50 52 Q48 38 50 26", "#3A8A3A", 3)
    p.path("M50 40 Q34 30 28 40 Q38 48 50 44 Z", LEAF, w=2)
    p.path("M50 34 Q64 22 72 32 Q62 42 50 38 Z", LEAF, w=2)
    p.circle(50, 20, 7, "#FF6F8A", w=2)
    p.dot(50, 20, 3, "#FFE14D")
    p.path("M26 52 L74 52 L68 88 L32 88 Z", "#E07A4A")
    p.rect(22, 48, 56, 10, 3, "#C8603A")


def oak(p):
    p.path("M44 90 L46 60 L54 60 L56 90 Z", "#8A5A3A")
    p.circle(50, 40, 24, "#4AAE4A")
    p.circle(30, 52, 16, "#4AAE4A")
    p.circle(70, 52, 16, "#4AAE4A")
    p.circle(50, 56, 16, "#4AAE4A", w=0)
    p.shine(42, 30, 8, 5, 0.35)
    for x, y in ((34, 50), (62, 40), (54, 58)):
        p.circle(x, y, 3.5, "#C87A3A", w=1.2)


def fountain(p):
    p.line("M50 36 Q40 20 26 30 M50 36 Q60 20 74 30", WATER, 3.5)
    p.line("M50 38 L50 14", WATER, 4)
    p.ellipse(50, 40, 18, 5, "#B0BCC8")
    p.rect(44, 40, 12, 28, 3, "#C0CAD4")
    p.path("M10 68 L90 68 L84 88 L16 88 Z", "#B0BCC8")
    p.ellipse(50, 68, 40, 8, "#8AD0F0", line="#7C9AB8")
    p.line("M26 30 L24 42 M74 30 L76 42", WATER, 2.4)


def tractor(p):
    p.rect(28, 18, 28, 30, 4, "#9FD8F5", line="#3A8A3A")
    p.path("M24 14 L60 14 L60 20 L24 20 Z", "#3A8A3A", w=2)
    p.path("M14 48 L88 48 L88 70 L14 70 Z", "#4AAE4A")
    p.rect(70, 30, 6, 18, 2, "#3A3A4A")
    p.circle(30, 72, 16, "#3A3A4A")
    p.circle(30, 72, 7, "#FFCB47")
    p.circle(76, 78, 10, "#3A3A4A")
    p.circle(76, 78, 4.5, "#FFCB47")
    p.rect(80, 52, 8, 8, 2, "#FFE14D", w=1.5)


def cottage(p):
    p.rect(20, 44, 60, 40, 3, "#FFF3DC")
    p.path("M12 48 L50 16 L88 48 Z", "#E8604A")
    p.rect(62, 18, 10, 18, 2, "#A0582A")
    p.rect(44, 60, 14, 24, 3, "#A0582A")
    p.rect(26, 54, 12, 12, 2, "#9FD8F5", w=1.8)
    p.rect(64, 54, 12, 12, 2, "#9FD8F5", w=1.8)
    p.line("M6 86 L94 86", "#4AAE4A", 6)
    for x, c in ((12, "#FF6F8A"), (26, "#FFE14D"), (72, "#B48CFF"), (86, "#FF6F8A")):
        p.circle(x, 80, 4, c, w=1.4)


def meadow_park(p):
    p.path("M4 60 Q30 40 56 56 Q76 44 96 54 L96 92 L4 92 Z", "#7ED46A")
    p.path("M4 74 Q40 62 96 76 L96 92 L4 92 Z", "#5AB84A")
    p.circle(74, 22, 10, "#FFE14D", line="#E8A21A")
    p.rect(22, 34, 5, 26, 1, "#8A5A3A")
    p.circle(24.5, 30, 12, "#3A9A3A")
    p.path("M44 80 Q60 64 80 72", "none", line="#C8A878", w=4)
    for x, y, c in ((12, 70, "#FF6F8A"), (40, 70, "#FFFFFF"), (60, 84, "#FFE14D"), (88, 68, "#B48CFF")):
        p.circle(x, y, 3.2, c, w=1.2)
    p.path("M58 38 q4 -4 8 0 q4 -4 8 0", "none", line="#5A3A46", w=2)


# Garden
def sprout(p):
    p.ellipse(50, 80, 22, 6, "#A0703A")
    p.line("M50 80 Q50 62 50 50", "#3A8A3A", 4)
    p.path("M50 54 Q30 56 24 40 Q42 34 50 54 Z", LEAF)
    p.path("M50 50 Q66 50 74 34 Q56 30 50 50 Z", LEAF)


def herb(p):
    p.line("M50 88 Q48 60 54 20", "#3A8A3A", 3.5)
    for y, s in ((70, -1), (58, 1), (46, -1), (34, 1), (24, -1)):
        x = 50 + (88 - y) * 0.06
        p.path("M%s %d q%d -18 %d -16 q%d 14 %d 16 Z" % (n(x), y, s * 8, s * 30, -s * 6, -s * 30), LEAF, w=2)


def clover(p):
    p.line("M50 52 Q54 72 62 88", "#3A8A3A", 4)
    for a in (0, 90, 180, 270):
        p.add('<g transform="rotate(%d 50 50)">' % a)
        p.path("M50 50 Q36 44 34 32 Q36 20 48 26 L50 30 L52 26 Q64 20 66 32 Q64 44 50 50 Z", "#4AAE4A",
               w=2.4)
        p.add('</g>')
    p.dot(50, 50, 3, "#3A8A3A")


def petals(p, cx, cy, count, length, width, c, centre, cr, w=2.4):
    for i in range(count):
        a = 360.0 * i / count
        p.add('<g transform="rotate(%s %s %s)">' % (n(a), n(cx), n(cy)))
        p.ellipse(cx, cy - length, width, length, c, w=w)
        p.add('</g>')
    p.circle(cx, cy, cr, centre, w=w)


def daisy(p):
    p.line("M50 56 Q52 76 50 90", "#3A8A3A", 4)
    petals(p, 50, 44, 10, 15, 6, "#FFFFFF", "#FFCB47", 9)


def tulip(p):
    p.line("M50 54 L50 90", "#3A8A3A", 4)
    p.path("M50 86 Q30 74 30 56 Q44 62 50 78 Z", LEAF, w=2)
    p.path("M32 24 L42 34 L50 18 L58 34 L68 24 Q72 56 50 58 Q28 56 32 24 Z", "#E8306A")
    p.path("M42 34 L50 18 L58 34 Q54 48 50 50 Q46 48 42 34 Z", "#FF6F8A", w=1.6)


def sunflower(p):
    p.line("M50 60 Q48 80 50 94", "#3A8A3A", 5)
    p.path("M50 80 Q70 70 80 78 Q68 90 50 84 Z", LEAF, w=2)
    petals(p, 50, 40, 14, 14, 5.5, "#FFCB47", "#8A5A2A", 14, w=2)
    for x, y in ((45, 36), (55, 36), (50, 44), (44, 45), (56, 45), (50, 33)):
        p.dot(x, y, 1.6, "#5A3A1A")


def rose(p):
    p.line("M50 50 Q46 72 50 94", "#3A8A3A", 4)
    p.path("M48 74 Q30 66 26 74 Q36 84 48 78 Z", LEAF, w=2)
    p.path("M50 78 Q68 70 74 78 Q64 86 50 82 Z", LEAF, w=2)
    p.circle(50, 36, 22, "#D8283A")
    p.path("M36 34 Q40 20 54 22 Q66 26 62 38 Q58 46 48 44 Q40 42 44 34 Q48 28 54 32", "none",
           line="#8A1020", w=2.4)
    p.path("M30 44 Q40 58 56 56 Q68 52 70 42", "none", line="#8A1020", w=2.4)


def bouquet(p):
    p.path("M36 56 L64 56 L56 92 L44 92 Z", "#FFC6E0", line="#C86A9A")
    p.line("M38 62 Q50 70 62 62", "#E84E8A", 3)
    p.path("M50 66 L42 74 L46 76 Z M50 66 L58 74 L54 76 Z", "#E84E8A", w=1.2)
    for x, y, c in ((34, 42, "#FF6F8A"), (66, 42, "#FFCB47"), (50, 30, "#D8283A"), (40, 24, "#B48CFF"),
                    (62, 24, "#FFFFFF"), (50, 48, "#FF8A5C")):
        p.circle(x, y, 10, c, w=2.2)
        p.dot(x, y, 3.5, shade(c, 0.7))
    p.path("M22 50 Q18 36 28 32 Q30 46 36 52 Z", LEAF, w=1.8)
    p.path("M78 50 Q82 36 72 32 Q70 46 64 52 Z", LEAF, w=1.8)


def nest(p):
    p.path("M12 50 Q14 84 50 86 Q86 84 88 50 Z", "#B07A40")
    for d in ("M14 56 Q50 66 86 56", "M18 68 Q50 80 82 66", "M20 52 L34 78 M80 52 L66 78 M40 54 L46 84"):
        p.line(d, "#7A4A2A", 2)
    p.ellipse(36, 46, 11, 14, "#A8E0F0", line="#5C9BC8")
    p.ellipse(56, 44, 11, 14, "#A8E0F0", line="#5C9BC8")
    p.ellipse(46, 52, 11, 13, "#C8F0FF", line="#5C9BC8")
    p.dot(44, 48, 1.6, "#5C9BC8")
    p.dot(58, 40, 1.6, "#5C9BC8")
    p.ellipse(50, 52, 40, 6, "#C98B4E", w=2)


def butterfly(p):
    p.path("M50 50 Q30 14 12 24 Q6 42 26 52 Q10 64 20 80 Q36 86 50 56 Z", "#8A6BFF")
    p.path("M50 50 Q70 14 88 24 Q94 42 74 52 Q90 64 80 80 Q64 86 50 56 Z", "#8A6BFF")
    p.circle(26, 36, 6, "#FFCB47", w=1.6)
    p.circle(74, 36, 6, "#FFCB47", w=1.6)
    p.circle(28, 70, 4, "#FF8AC8", w=1.4)
    p.circle(72, 70, 4, "#FF8AC8", w=1.4)
    p.ellipse(50, 54, 4.5, 22, "#3A3A4A")
    p.line("M48 34 Q42 20 36 16 M52 34 Q58 20 64 16", "#3A3A4A", 2)


def rainbow(p):
    for i, c in enumerate(("#F0484A", "#FF9A3A", "#FFE14D", "#6CC95A", "#4FA3E8", "#8A6BD6")):
        r = 40 - i * 5
        p.line("M%s 70 A%s %s 0 0 1 %s 70" % (n(50 - r), n(r), n(r), n(50 + r)), c, 5.4, cap="butt")
    for x in (14, 86):
        p.circle(x - 6, 72, 8, "#FFFFFF", flat=True, line="#C0D0E0", w=2)
        p.circle(x + 4, 68, 10, "#FFFFFF", flat=True, line="#C0D0E0", w=2)
        p.circle(x + 10, 76, 7, "#FFFFFF", flat=True, line="#C0D0E0", w=2)


def rosette(p):
    p.path("M40 60 L28 94 L38 88 L44 96 L50 64 Z", "#4FA3E8", w=2)
    p.path("M60 60 L72 94 L62 88 L56 96 L50 64 Z", "#4FA3E8", w=2)
    petals(p, 50, 44, 12, 13, 7, "#FF8AC8", "#FFCB47", 14, w=2)
    p.star(50, 44, 8, "#FFFFFF", w=1.2)


# School
def pencil(p):
    p.add('<g transform="rotate(45 50 50)">')
    p.rect(42, 18, 16, 52, 1, "#FFCB47")
    p.line("M47.5 20 L47.5 68 M52.5 20 L52.5 68", "#E8A21A", 1.4)
    p.rect(42, 10, 16, 10, 3, "#FF8AC8")
    p.rect(41, 17, 18, 5, 0, STEEL, w=1.6)
    p.path("M42 70 L58 70 L50 88 Z", "#F8D8A8")
    p.path("M47.5 82 L52.5 82 L50 88 Z", "#3A3A4A", w=1)
    p.add('</g>')


def books(p):
    p.rect(16, 66, 68, 16, 3, "#4FA3E8")
    p.rect(22, 50, 58, 16, 3, "#E85D75")
    p.rect(18, 34, 62, 16, 3, "#6CC95A")
    for y, x0, x1 in ((74, 22, 78), (58, 28, 74), (42, 24, 74)):
        p.line("M%d %d L%d %d" % (x0, y, x1, y), "#FFFFFF", 2, opacity=0.6)
    p.path("M38 34 L38 20 L44 26 L50 20 L50 34 Z", "#FFCB47", w=1.6)


def abacus(p):
    p.rect(14, 16, 72, 70, 4, "#C98B4E")
    p.rect(20, 22, 60, 58, 2, "#FFF3DC", flat=True, line="#A06A3A", w=1.5)
    cols = ["#E85D75", "#FFCB47", "#4FA3E8", "#6CC95A"]
    for r in range(4):
        y = 32 + r * 13
        p.line("M20 %d L80 %d" % (y, y), "#A06A3A", 1.6)
        for k in range(4):
            x = (26 if r % 2 == 0 else 38) + k * 9
            p.ellipse(x, y, 4.3, 5, cols[r], w=1.3)


def grad_cap(p):
    p.path("M30 48 L30 66 Q50 78 70 66 L70 48 Z", "#3A3A5A", line="#15152A")
    p.poly([(6, 42), (50, 24), (94, 42), (50 , 60)], "#4A4A6A", line="#15152A")
    p.line("M50 42 L78 50 L78 70", "#FFCB47", 2.6)
    p.path("M74 70 L82 70 L80 82 L76 82 Z", "#FFCB47", w=1.4)
    p.dot(50, 42, 3.4, "#FFCB47")


def telescope(p):
    p.line("M50 58 L34 90 M50 58 L66 90 M50 58 L50 90", "#8A5A3A", 3.5)
    p.add('<g transform="rotate(-28 50 50)">')
    p.rect(12, 42, 24, 14, 3, "#5C9BE8")
    p.rect(34, 38, 34, 22, 4, "#8A6BD6")
    p.rect(66, 34, 16, 30, 4, "#FFCB47")
    p.ellipse(82, 49, 3, 13, "#BFE8FF", w=1.4)
    p.line("M40 44 L62 44", "#FFFFFF", 2.4, opacity=0.5)
    p.add('</g>')
    p.star(80, 14, 6, "#FFE14D", w=1.2)


def school(p):
    p.rect(14, 42, 72, 44, 3, "#F8D8A8")
    p.path("M8 46 L50 18 L92 46 Z", "#E85D75")
    p.rect(44, 8, 12, 14, 2, "#F8D8A8")
    p.path("M46 8 L46 2 L56 4 L46 6", "#FFCB47", w=1.2)
    p.circle(50, 34, 6, "#FFFFFF", w=1.6)
    p.line("M50 30 L50 34 L53 35", OUT, 1.4)
    p.rect(42, 64, 16, 22, 2, "#8A5A3A")
    for x in (20, 30, 64, 74):
        p.rect(x, 52, 8, 10, 1.5, "#9FD8F5", w=1.4)
        p.rect(x, 70, 8, 10, 1.5, "#9FD8F5", w=1.4)


def academy(p):
    p.poly([(8, 32), (50, 10), (92, 32)], "#E8E0F0", line="#7A6A9A")
    p.rect(10, 32, 80, 8, 1, "#D8D0E8", line="#7A6A9A")
    for x in (16, 32, 48, 64, 80):
        p.rect(x - 4, 40, 8, 38, 1, "#FFFFFF", flat=True, line="#7A6A9A", w=2)
    p.rect(8, 78, 84, 8, 1, "#D8D0E8", line="#7A6A9A")
    p.rect(4, 86, 92, 6, 1, "#C8C0D8", line="#7A6A9A")
    p.circle(50, 24, 5, "#FFCB47", w=1.6)


# Training
def bell(p):
    p.line("M50 14 L50 22", "#C88A10", 4)
    p.path("M30 66 Q30 28 50 24 Q70 28 70 66 L76 74 L24 74 Z", "#FFCB47", line="#C88A10")
    p.circle(50, 78, 6, "#C88A10")
    p.shine(40, 44, 3, 10, 0.6)


def puzzle(p):
    p.path("M22 30 L40 30 Q36 18 46 16 Q56 18 52 30 L72 30 L72 48 Q84 44 86 54 Q84 64 72 60 L72 80 "
           "L22 80 L22 62 Q32 66 34 56 Q32 46 22 50 Z", "#6CC95A")
    p.shine(34, 40, 4, 2.5)


def horn(p):
    p.path("M10 44 L26 44 Q50 40 78 16 L84 16 L84 86 L78 86 Q50 62 26 58 L10 58 Z", "#FFCB47",
           line="#C88A10")
    p.ellipse(82, 51, 6, 35, "#FFE07A", line="#C88A10")
    p.rect(30, 60, 26, 6, 3, "#E85D75", w=1.6)
    p.line("M40 66 L40 80", "#E85D75", 2)
    p.path("M36 78 L44 78 L42 90 L38 90 Z", "#E85D75", w=1.2)


def target(p):
    for r, c in ((36, "#F0484A"), (28, "#FFFFFF"), (20, "#F0484A"), (12, "#FFFFFF"), (5, "#F0484A")):
        p.circle(50, 52, r, c, flat=True, line="#A02A2A", w=2)
    p.line("M52 50 L84 18", "#8A5A3A", 3)
    p.path("M84 18 L80 10 L86 8 L90 14 L92 20 L86 22 Z", "#4FA3E8", w=1.2)


def die(p):
    p.path("M20 34 L52 20 L84 34 L84 70 L52 86 L20 70 Z", "#FFFFFF", flat=True, line="#7A7A9A")
    p.path("M20 34 L52 20 L84 34 L52 48 Z", "#F0F0FA", flat=True, line="#7A7A9A", w=2)
    p.path("M52 48 L84 34 L84 70 L52 86 Z", "#E0E0EE", flat=True, line="#7A7A9A", w=2)
    p.ellipse(52, 34, 5, 3, "#E8303A", flat=True, w=0)
    for x, y in ((28, 48), (36, 58), (44, 68)):
        p.dot(x, y, 3.2, "#3A3A4A")
    for x, y in ((62, 52), (76, 46), (62, 74), (76, 68)):
        p.dot(x, y, 3.2, "#3A3A4A")


def pawn(p):
    c = "#3A3A5A"
    p.ellipse(50, 82, 28, 8, c, line="#15152A")
    p.path("M38 78 Q40 56 44 46 L56 46 Q60 56 62 78 Z", c, line="#15152A")
    p.ellipse(50, 46, 14, 4, c, line="#15152A")
    p.circle(50, 30, 13, c, line="#15152A")
    p.shine(45, 25, 4, 3, 0.35)


def compass(p):
    p.circle(50, 52, 34, "#C98B4E")
    p.circle(50, 52, 27, "#FFF8E6", flat=True, line="#A06A3A", w=2)
    p.rect(44, 12, 12, 8, 3, "#C98B4E", w=2)
    p.poly([(50, 30), (56, 52), (44, 52)], "#E8303A", w=1.4)
    p.poly([(50, 74), (56, 52), (44, 52)], "#5A6B80", w=1.4)
    p.dot(50, 52, 2.6, "#FFCB47")
    for x, y in ((50, 27), (50, 77), (25, 52), (75, 52)):
        p.dot(x, y, 1.4, "#A06A3A")


def treasure_map(p):
    p.path("M12 22 L36 16 L62 24 L88 18 L88 78 L62 84 L36 76 L12 82 Z", "#F8E0A8", line="#A0703A")
    p.line("M36 16 L36 76 M62 24 L62 84", "#D8B878", 2)
    p.line("M20 70 Q30 50 44 58 Q56 64 62 46 Q66 36 74 38", "#A0703A", 2.5, cap="round")
    p.line("M70 30 L80 40 M80 30 L70 40", "#E8303A", 3.5)
    p.path("M18 30 Q24 24 30 30 Q28 38 22 38 Z", "#7ED4C8", w=1.4)


def storybook(p):
    p.path("M50 30 Q32 20 10 24 L10 80 Q32 76 50 86 Z", "#FFFFFF", flat=True, line="#7A6A9A")
    p.path("M50 30 Q68 20 90 24 L90 80 Q68 76 50 86 Z", "#FFFFFF", flat=True, line="#7A6A9A")
    p.path("M6 28 L10 28 L10 80 Q32 76 50 86 Q68 76 90 80 L90 28 L94 28 L94 86 Q70 82 50 92 "
           "Q30 82 6 86 Z", "#8A6BD6")
    for y in (40, 50, 60):
        p.line("M18 %d Q30 %d 42 %d" % (y, y - 3, y + 2), "#B0A8C8", 2)
    p.star(70, 48, 9, "#FFCB47", w=1.4)
    p.circle(64, 66, 4, "#FF8AC8", w=1.2)


def wand(p):
    p.add('<g transform="rotate(40 50 50)">')
    p.rect(46, 36, 8, 58, 3, "#3A3A5A", line="#15152A")
    p.rect(46, 36, 8, 10, 2, "#FFFFFF", flat=True, line="#15152A", w=2)
    p.rect(46, 84, 8, 10, 2, "#FFFFFF", flat=True, line="#15152A", w=2)
    p.add('</g>')
    p.star(34, 28, 18, "#FFCB47", line="#C88A10")
    p.sparkle(64, 18, 7, "#FFF7C2")
    p.sparkle(18, 58, 6, "#FFF7C2")
    p.dot(58, 36, 2.4, "#FF8AC8")


def diploma(p):
    p.rect(22, 22, 58, 58, 2, "#FFF8E6", flat=True, line="#A0703A")
    p.ellipse(22, 51, 8, 31, "#F0D8A0", line="#A0703A")
    p.ellipse(80, 51, 8, 31, "#F0D8A0", line="#A0703A")
    for y in (36, 46, 56):
        p.line("M32 %d L70 %d" % (y, y), "#C0A070", 2)
    p.path("M58 62 L54 84 L60 80 L64 86 L66 64 Z", "#E85D75", w=1.4)
    p.circle(62, 64, 9, "#E8303A", line="#A02020")
    p.star(62, 64, 4.5, "#FFCB47", w=0.8)


# Cozy
WOOL = "#E8604A"


def socks(p):
    for dx, c in ((0, "#E8604A"), (22, "#5C9BE8")):
        p.path("M%d 14 L%d 14 L%d 58 Q%d 64 %d 72 Q%d 84 %d 80 L%d 70 Q%d 62 %d 56 Z" % (
            26 + dx, 42 + dx, 42 + dx, 44 + dx, 56 + dx, 54 + dx, 42 + dx, 28 + dx, 24 + dx, 26 + dx), c)
        p.rect(25 + dx, 12, 18, 8, 2, "#FFFFFF", flat=True, line=shade(c, 0.6), w=2)
        p.line("M%d 36 L%d 36 M%d 44 L%d 44" % (28 + dx, 40 + dx, 28 + dx, 40 + dx), "#FFFFFF", 2.2)


def mittens(p):
    for dx, flip in ((0, 1), (38, -1)):
        x = 32 + dx
        p.add('<g transform="rotate(%d %d 50)">' % (-12 * flip, x))
        p.path("M%d 30 Q%d 18 %d 18 Q%d 18 %d 32 L%d 72 L%d 72 L%d 56 Q%d 50 %d 42 Q%d 40 %d 48 Z" % (
            x - 12, x - 12, x, x + 12, x + 12, x + 12, x - 12, x - 12, x - 22, x - 18, x - 14, x - 12),
            "#5CC8A0" if dx == 0 else "#FFCB47")
        p.rect(x - 14, 70, 28, 10, 3, "#FFFFFF", flat=True, line="#8A9A9A", w=2)
        p.dot(x, 42, 3, "#FFFFFF")
        p.add('</g>')


def scarf(p):
    p.path("M16 28 Q50 42 84 28 L84 42 Q50 56 16 42 Z", WOOL)
    p.path("M58 46 L74 46 L70 86 L56 86 Z", WOOL)
    for x in (58, 62, 66, 70):
        p.line("M%d 86 L%d 92" % (x, x - 1), WOOL, 2)
    for x in (28, 44, 60, 74):
        p.line("M%d 32 L%d 46" % (x, x), "#FFFFFF", 3, opacity=0.8)
    p.line("M57 60 L72 60 M57 72 L71 72", "#FFFFFF", 3, opacity=0.8)


def coat(p):
    c = "#5C9BE8"
    p.path("M34 16 L66 16 L86 30 L90 70 L78 72 L74 46 L72 88 L28 88 L26 46 L22 72 L10 70 L14 30 Z", c)
    p.path("M34 16 L50 34 L66 16 L58 14 L50 22 L42 14 Z", "#FFFFFF", line="#8A9AB8", w=2)
    p.line("M50 34 L50 88", shade(c, 0.6), 2)
    for y in (46, 60, 74):
        p.dot(55, y, 2.8, "#FFCB47")
    p.rect(30, 62, 12, 8, 2, shade(c, 0.8), w=1.6)


def rocking_chair(p):
    c = "#C98B4E"
    p.path("M10 80 Q50 96 90 80", "none", line=shade(c, 0.6), w=7)
    p.path("M10 80 Q50 96 90 80", "none", line=c, w=3.5)
    p.line("M30 84 L34 56 M70 84 L66 56 M34 56 L30 16 M58 20 L54 56", shade(c, 0.6), 6)
    p.line("M30 84 L34 56 M70 84 L66 56 M34 56 L30 16 M58 20 L54 56", c, 3)
    p.rect(28, 50, 44, 10, 3, c)
    p.path("M30 16 Q44 10 58 20 L56 48 L34 48 Z", "#E8604A")
    p.line("M34 28 L56 32 M34 38 L55 42", "#FFFFFF", 2, opacity=0.6)


def dog_bed(p):
    p.ellipse(50, 66, 42, 20, "#8A6BD6")
    p.ellipse(50, 62, 32, 12, "#D8C8FF", line="#6A4BD6", w=2)
    p.path("M8 66 Q8 40 26 40 Q34 40 36 52 L64 52 Q66 40 74 40 Q92 40 92 66 Q70 76 50 76 Q30 76 8 66 Z",
           "#A08AF0")
    p.ellipse(50, 62, 24, 8, "#E8DDFF", flat=True, w=0)
    p.dot(50, 62, 4, "#FFFFFF")
    for dx, dy in ((-5, -5), (-2, -7), (2, -7), (5, -5)):
        p.dot(50 + dx, 62 + dy, 1.8, "#FFFFFF")
    p.circle(78, 30, 6, "#FFCB47", w=1.6)


def sofa(p):
    c = "#E8604A"
    p.rect(18, 26, 64, 32, 10, c)
    p.rect(8, 44, 20, 34, 8, c)
    p.rect(72, 44, 20, 34, 8, c)
    p.rect(24, 52, 52, 20, 5, shade(c, 1.2))
    p.line("M50 54 L50 70", shade(c, 0.6), 2)
    p.rect(14, 74, 72, 8, 3, shade(c, 0.8))
    p.line("M20 82 L20 90 M80 82 L80 90", "#8A5A3A", 4)
    p.rect(30, 32, 16, 14, 4, "#FFCB47", w=1.6)
    p.rect(56, 32, 16, 14, 4, "#5CC8A0", w=1.6)


def hut(p):
    p.path("M50 12 L92 58 L8 58 Z", "#D8B060")
    for y in (28, 40, 52):
        p.line("M%d %d L%d %d" % (50 - (y - 12) * 0.9, y, 50 + (y - 12) * 0.9, y), "#A07A30", 2)
    p.rect(18, 58, 64, 30, 2, "#C98B4E")
    p.line("M18 68 L82 68 M18 78 L82 78", "#8A5A3A", 1.6)
    p.path("M40 88 L40 70 Q50 60 60 70 L60 88 Z", "#5A3A26")
    p.rect(66, 64, 10, 10, 2, "#FFE07A", w=1.6)


def dog_house(p):
    p.rect(18, 46, 64, 42, 3, "#E8604A")
    p.path("M8 50 L50 14 L92 50 L84 54 L50 24 L16 54 Z", "#5C9BE8")
    p.path("M36 88 L36 64 Q50 48 64 64 L64 88 Z", "#5A3A46")
    p.rect(38, 34, 24, 9, 3, "#FFF3DC", w=1.6)
    p.path("M44 38.5 L56 38.5", "none", line="#A06A3A", w=2)
    p.ellipse(78, 86, 12, 5, "#C8D2E0")
    bone_small = "M70 80 q-3 -3 0 -5 q3 -1 4 2 l8 0 q1 -3 4 -2 q3 2 0 5 q3 3 0 5 q-3 1 -4 -2 l-8 0 q-1 3 -4 2 q-3 -2 0 -5 Z"
    p.path(bone_small, "#FFF3DC", w=1.2)


def castle(p):
    c = "#E8DDFF"
    line = "#7A6AAA"
    p.rect(30, 38, 40, 50, 2, c, line=line)
    for x in (8, 70):
        p.rect(x, 30, 22, 58, 2, c, line=line)
        p.path("M%d 30 L%d 8 L%d 30 Z" % (x - 2, x + 11, x + 24), "#E85D98", line="#A02A6A")
    p.path("M28 38 L50 14 L72 38 Z", "#8A6BD6", line="#5A3AA6")
    p.path("M50 14 L50 4 L60 7 L50 10", "#FFCB47", w=1.2)
    p.path("M42 88 L42 68 Q50 58 58 68 L58 88 Z", "#8A5A3A")
    for x, y in ((16, 44), (76, 44), (16, 62), (76, 62), (46, 46)):
        p.rect(x, y, 8, 10, 4, "#FFE07A", w=1.4)


# Drinks (energy)
def drop(p):
    p.path("M50 16 Q72 46 72 62 Q72 84 50 84 Q28 84 28 62 Q28 46 50 16 Z", WATER, line="#3E8AC8")
    p.shine(40, 60, 4, 9, 0.7)


def milk(p):
    p.path("M30 20 L70 20 L66 84 Q50 90 34 84 Z", "#FFFFFF", flat=True, line="#9AAAC0")
    p.path("M31 36 Q50 42 69 36 L66 84 Q50 90 34 84 Z", "#F8FAFF", line="#9AAAC0", w=2)
    p.ellipse(50, 20, 20, 4, "#EEF2FA", flat=True, line="#9AAAC0", w=2)
    p.shine(38, 56, 2.5, 12, 0.9)
    p.dot(56, 60, 5, "#5C9BE8", opacity=0.3)


def juice(p):
    p.line("M58 20 L66 6 L76 8", "#FF8AC8", 3.5)
    p.path("M26 28 L72 28 L72 86 L26 86 Z", "#FF9A3A")
    p.path("M26 28 L40 18 L82 18 L72 28 Z", "#FFB86A", w=2.4)
    p.path("M72 28 L82 18 L82 76 L72 86 Z", "#E07A2A", w=2.4)
    p.circle(49, 58, 14, "#FFE14D", w=2)
    for a in range(0, 360, 60):
        r = math.radians(a)
        p.line("M49 58 L%s %s" % (n(49 + 12 * math.cos(r)), n(58 + 12 * math.sin(r))), "#FF9A3A", 1.6)
    p.path("M52 42 Q60 34 66 40 Q58 46 52 42 Z", LEAF, w=1.4)


def smoothie(p):
    p.line("M56 26 L68 4", "#4FA3E8", 5)
    p.line("M56 26 L68 4", "#FFFFFF", 1.8)
    p.path("M24 24 L76 24 L68 88 L32 88 Z", "#FF6F9A", line="#B83E66")
    p.path("M24 24 L76 24 L74 38 L26 38 Z", "#FFC6E0", line="#B83E66", w=2)
    p.ellipse(50, 24, 28, 5, "#FFE0EC", line="#B83E66", w=2)
    p.circle(28, 18, 9, "#E8303A", w=2)
    p.dot(26, 16, 1.2, "#FFE07A")
    p.dot(30, 20, 1.2, "#FFE07A")
    p.path("M24 10 Q28 4 34 8 Q30 12 26 12 Z", LEAF, w=1.4)
    p.shine(36, 56, 3, 12, 0.45)
    p.add('<path d="M46 44 q4 -6 8 0 q-4 6 -8 0 Z M54 62 q4 -6 8 0 q-4 6 -8 0 Z" fill="#FFFFFF" opacity="0.6"/>')


def honey(p):
    p.path("M22 44 Q18 32 30 30 L70 30 Q82 32 78 44 Q90 62 76 80 Q64 90 50 90 Q36 90 24 80 Q10 62 22 44 Z",
           "#E8A21A", line="#A0680A")
    p.rect(26, 20, 48, 14, 5, "#C98B4E")
    p.path("M30 44 Q40 52 50 44 Q60 52 70 44 L72 52 Q66 60 64 54 Q60 64 56 54 L44 54 Q40 64 36 54 "
           "Q34 60 28 52 Z", "#FFE07A", w=0)
    p.rect(34, 58, 32, 18, 4, "#FFF3DC", w=1.6)
    p.poly([(44, 62), (50, 60), (56, 62), (56, 70), (50, 72), (44, 70)], "#FFCB47", w=1.2)
    p.line("M74 30 L84 14", "#C98B4E", 3.5)
    p.ellipse(86, 12, 5, 4, "#C98B4E", w=1.6)


def bolt_item(p):
    p.poly([(58, 6), (22, 56), (46, 56), (36, 94), (80, 38), (54, 38), (66, 6)], "#FFE14D",
           line="#E0901A", w=3.6)
    p.poly([(58, 10), (30, 52), (42, 52)], "#FFFFFF", flat=True, w=0)


# Gems
def chip(p):
    p.poly([(50, 30), (70, 50), (50, 72), (30, 50)], "#6FD4F8", line="#1E88C8")
    p.poly([(50, 30), (60, 50), (50, 72), (40, 50)], "#BFF0FF", flat=True, w=0)
    p.poly([(50, 30), (40, 50), (30, 50)], "#FFFFFF", flat=True, w=0)


def gem_stone(p):
    p.poly([(30, 26), (70, 26), (88, 44), (50, 86), (12, 44)], "#4FC3F7", line="#1E6AA8")
    p.poly([(30, 26), (70, 26), (62, 44), (38, 44)], "#BFF0FF", flat=True, line="#1E6AA8", w=1.6)
    p.poly([(62, 44), (88, 44), (50, 86)], "#1E88C8", flat=True, line="#1E6AA8", w=1.6)
    p.poly([(12, 44), (38, 44), (50, 86)], "#8ADAFF", flat=True, line="#1E6AA8", w=1.6)
    p.dot(38, 32, 3, "#FFFFFF")


def ring(p):
    p.circle(50, 62, 24, "none", flat=True, line="#C88A10", w=10)
    p.circle(50, 62, 24, "none", flat=True, line="#FFCB47", w=5.4)
    p.poly([(38, 18), (62, 18), (70, 28), (50, 44), (30, 28)], "#E86AD8", line="#9A2A8A")
    p.poly([(38, 18), (62, 18), (56, 28), (44, 28)], "#FFC8F4", flat=True, w=0)
    p.dot(42, 22, 2.4, "#FFFFFF")


def crystal_ball(p):
    p.path("M24 80 L76 80 L84 92 L16 92 Z", "#8A5A3A")
    p.circle(50, 48, 34, "#B48CFF", line="#6A4BD6")
    p.circle(50, 48, 26, "#D8C8FF", flat=True, w=0)
    p.circle(50, 48, 18, "#B48CFF", flat=True, w=0)
    p.sparkle(42, 40, 9, "#FFFFFF")
    p.sparkle(60, 56, 5, "#FFFFFF")
    p.shine(34, 30, 8, 5, 0.8)


def crown(p):
    p.path("M12 36 L30 56 L50 22 L70 56 L88 36 L80 78 L20 78 Z", "#FFCB47", line="#C88A10")
    p.rect(18, 74, 64, 12, 3, "#E8A21A", line="#C88A10")
    for x, c in ((32, "#E8303A"), (50, "#4FC3F7"), (68, "#6CC95A")):
        p.circle(x, 80, 4, c, w=1.4)
    for x, y in ((12, 34), (50, 20), (88, 34)):
        p.circle(x, y, 5, "#FFFFFF", line="#C88A10", w=1.6)
    p.poly([(44, 50), (50, 42), (56, 50), (50, 62)], "#E86AD8", line="#9A2A8A", w=1.6)


# Stars (experience)
GOLD = "#FFCB47"


def sparkles(p):
    p.sparkle(42, 56, 30, "#FFE14D")
    p.sparkle(74, 28, 16, "#FFE14D")
    p.sparkle(76, 74, 10, "#FFF7C2")


def star_item(p):
    p.star(50, 54, 32, GOLD, line="#D08A10", w=3.4)
    p.shine(42, 44, 6, 4, 0.6)


def glowing_star(p):
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        p.line("M%s %s L%s %s" % (n(50 + 36 * math.cos(a)), n(52 + 36 * math.sin(a)),
                                  n(50 + 46 * math.cos(a)), n(52 + 46 * math.sin(a))), "#FFB400", 3.5)
    p.star(50, 54, 34, "#FFE14D", line="#D08A10", w=3.4)
    p.star(50, 56, 13, "#FFF7C2", flat=True, w=0)


def shooting_star(p):
    p.path("M60 40 L8 84 L14 90 L68 52 Z", "#FF8AC8", w=0)
    p.path("M58 34 L16 66 L22 72 L64 44 Z", "#8AD8FF", w=0, )
    p.star(66, 36, 26, "#FFE14D", line="#D08A10", w=3.4)
    p.shine(60, 30, 5, 3, 0.6)


def medal(p):
    p.path("M30 8 L44 8 L58 44 L44 50 Z", "#4FA3E8", w=2)
    p.path("M70 8 L56 8 L42 44 L56 50 Z", "#E8303A", w=2)
    p.circle(50, 64, 24, GOLD, line="#C88A10")
    p.star(50, 64, 13, "#FFF3B0", line="#C88A10", w=1.6)


def trophy(p):
    p.path("M28 20 Q12 20 14 36 Q16 50 34 52", "none", line="#C88A10", w=5)
    p.path("M72 20 Q88 20 86 36 Q84 50 66 52", "none", line="#C88A10", w=5)
    p.path("M26 14 L74 14 Q74 58 50 62 Q26 58 26 14 Z", GOLD, line="#C88A10")
    p.rect(44, 60, 12, 14, 2, "#E8A21A", line="#C88A10")
    p.rect(30, 74, 40, 14, 3, "#8A5A3A")
    p.rect(38, 78, 24, 6, 1, "#FFE07A", flat=True, w=0)
    p.star(50, 34, 10, "#FFF3B0", line="#C88A10", w=1.4)
    p.shine(36, 28, 3, 10, 0.6)


# Coins
def coin(p, cx=50, cy=52, r=24):
    p.circle(cx, cy + r * 0.12, r, "#D9961F", flat=True, w=0)
    p.circle(cx, cy, r, GOLD, line="#C88A10")
    p.circle(cx, cy, r * 0.7, "#FFE07A", flat=True, line="#E8A21A", w=2)
    p.add('<path d="M%s %s l%s %s" stroke="#C88A10" stroke-width="%s" stroke-linecap="round"/>' % (
        n(cx), n(cy - r * 0.38), 0, n(r * 0.76), n(r * 0.16)))


def bill(p):
    p.add('<g transform="rotate(-12 50 50)">')
    p.rect(10, 30, 80, 42, 4, "#8AD47A", line="#3A8A3A")
    p.rect(16, 36, 68, 30, 2, "none", flat=True, line="#3A8A3A", w=1.6)
    p.circle(50, 51, 11, "#C8F0B8", line="#3A8A3A", w=2)
    p.add('<path d="M50 44 L50 58" stroke="#3A8A3A" stroke-width="2.6" stroke-linecap="round"/>')
    p.dot(24, 51, 3, "#3A8A3A")
    p.dot(76, 51, 3, "#3A8A3A")
    p.add('</g>')


def purse(p):
    p.path("M36 30 Q36 14 50 14 Q64 14 64 30", "none", line="#C88A10", w=4)
    p.path("M16 44 Q14 30 30 30 L70 30 Q86 30 84 44 L84 72 Q84 86 68 86 L32 86 Q16 86 16 72 Z", "#E84E8A")
    p.rect(16, 30, 68, 14, 6, "#C83A70")
    p.circle(44, 32, 4.5, GOLD, w=1.6)
    p.circle(56, 32, 4.5, GOLD, w=1.6)
    coin(p, 50, 64, 11)


def money_bag(p):
    p.path("M38 26 Q20 40 18 64 Q18 88 50 88 Q82 88 82 64 Q80 40 62 26 Z", "#D8A860", line="#8A5A2A")
    p.path("M36 26 L30 12 Q40 18 50 12 Q60 18 70 12 L64 26 Z", "#D8A860", line="#8A5A2A")
    p.rect(34, 22, 32, 7, 3, "#8A5A2A")
    p.circle(50, 60, 14, GOLD, line="#C88A10", w=2.4)
    p.add('<path d="M50 52 L50 68" stroke="#C88A10" stroke-width="3" stroke-linecap="round"/>')


def windfall(p):
    p.add('<g transform="rotate(18 30 30)">')
    p.rect(8, 20, 40, 24, 3, "#8AD47A", line="#3A8A3A", w=2.4)
    p.circle(28, 32, 6, "#C8F0B8", line="#3A8A3A", w=1.6)
    p.add('</g><g transform="rotate(-14 70 30)">')
    p.rect(50, 12, 40, 24, 3, "#8AD47A", line="#3A8A3A", w=2.4)
    p.circle(70, 24, 6, "#C8F0B8", line="#3A8A3A", w=1.6)
    p.add('</g>')
    coin(p, 32, 70, 16)
    coin(p, 66, 64, 19)
    coin(p, 50, 84, 11)


def coin_jar(p):
    p.rect(28, 10, 44, 12, 4, "#C98B4E")
    p.path("M24 28 Q22 22 30 22 L70 22 Q78 22 76 28 L80 40 L80 80 Q80 92 68 92 L32 92 Q20 92 20 80 "
           "L20 40 Z", "#DFF4FF", flat=True, line="#7AA8C8")
    for cx, cy in ((36, 80), (52, 82), (66, 78), (42, 68), (60, 64), (50, 54)):
        coin(p, cx, cy, 10)
    p.shine(28, 46, 3, 14, 0.8)


def envelope(p):
    p.rect(16, 12, 68, 80, 6, "#E8303A", line="#9A1020")
    p.path("M16 20 Q50 48 84 20 L84 18 Q84 12 78 12 L22 12 Q16 12 16 18 Z", "#C81A2A", line="#9A1020")
    p.circle(50, 40, 12, GOLD, line="#C88A10", w=2.4)
    p.add('<path d="M50 33 L50 47 M44 40 L56 40" stroke="#C88A10" stroke-width="2.6" stroke-linecap="round"/>')
    p.line("M28 66 L72 66 M34 76 L66 76", "#FFCB47", 3)


def piggy(p):
    c = "#F7A1BA"
    line = "#C75475"
    p.rect(26, 70, 12, 18, 5, c, line=line)
    p.rect(60, 70, 12, 18, 5, c, line=line)
    p.path("M22 34 L18 16 L38 28 Z", c, line=line)
    p.ellipse(48, 54, 38, 30, c, line=line)
    p.path("M56 28 L68 14 L70 34 Z", c, line=line)
    p.ellipse(84, 58, 10, 9, "#FFB3C6", line=line, w=2.4)
    p.dot(81, 58, 2, line)
    p.dot(87, 58, 2, line)
    p.dot(68, 46, 3.4, "#5A4867")
    p.rect(36, 28, 20, 5, 2.5, line, flat=True, w=0)
    p.shine(36, 44, 10, 6, 0.45)
    coin(p, 46, 16, 10)


# Timers
def sand_timer(p):
    p.rect(24, 10, 52, 8, 3, "#C98B4E")
    p.rect(24, 82, 52, 8, 3, "#C98B4E")
    p.path("M30 18 L70 18 Q70 40 54 50 Q70 60 70 82 L30 82 Q30 60 46 50 Q30 40 30 18 Z", "#DFF4FF",
           flat=True, line="#7AA8C8")
    p.path("M36 28 L64 28 Q60 40 50 46 Q40 40 36 28 Z", "#FFCB47", w=0)
    p.path("M34 80 Q40 64 50 62 Q60 64 66 80 Z", "#FFCB47", w=0)
    p.line("M50 50 L50 64", "#FFCB47", 1.8)


def alarm(p):
    p.line("M30 78 L22 90 M70 78 L78 90", "#8A5A3A", 4)
    p.circle(26, 22, 10, "#FFCB47")
    p.circle(74, 22, 10, "#FFCB47")
    p.circle(50, 52, 32, "#E8303A", line="#9A1020")
    p.circle(50, 52, 24, "#FFFFFF", flat=True, line="#9A1020", w=2)
    p.line("M50 52 L50 36 M50 52 L62 58", "#3A3A4A", 3)
    p.dot(50, 52, 2.6, "#3A3A4A")


def stopwatch(p):
    p.rect(42, 6, 16, 10, 3, "#8A96A8")
    p.line("M50 16 L50 22", "#8A96A8", 4)
    p.path("M70 20 L78 14 L84 20 L76 26 Z", "#8A96A8", w=2)
    p.circle(50, 56, 34, STEEL, line="#5A6B80")
    p.circle(50, 56, 27, "#FFFFFF", flat=True, line="#5A6B80", w=2)
    p.path("M50 56 L50 29 A27 27 0 0 1 73.4 42.5 Z", "#8AD8FF", flat=True, w=0)
    for i in range(12):
        a = math.radians(i * 30)
        p.line("M%s %s L%s %s" % (n(50 + 22 * math.cos(a)), n(56 + 22 * math.sin(a)),
                                  n(50 + 26 * math.cos(a)), n(56 + 26 * math.sin(a))), "#5A6B80", 1.6)
    p.line("M50 56 L66 40", "#E8303A", 3)
    p.dot(50, 56, 3, "#3A3A4A")


# Party
def bubbles(p):
    for cx, cy, r in ((40, 56, 22), (70, 34, 14), (72, 72, 10), (24, 24, 8)):
        p.circle(cx, cy, r, "#CDEEFF", line="#5C8FD0", w=2.4)
        p.add('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" stroke="#FF8AC8" stroke-width="%s" '
              'stroke-linecap="round" opacity="0.8"/>' % (n(cx - r * 0.6), n(cy - r * 0.2), n(r * 0.6),
                                                          n(r * 0.6), n(cx - r * 0.1), n(cy - r * 0.62),
                                                          n(max(1.4, r * 0.14))))
        p.dot(cx + r * 0.4, cy + r * 0.35, r * 0.12, "#FFFFFF")


def balloon(p):
    p.line("M50 74 Q44 84 52 92 Q58 98 50 100", "#8A96A8", 2)
    p.path("M50 10 Q78 12 78 42 Q76 68 50 74 Q24 68 22 42 Q22 12 50 10 Z", "#E8303A", line="#9A1020")
    p.path("M46 74 L54 74 L56 80 L44 80 Z", "#E8303A", line="#9A1020", w=2)
    p.shine(38, 30, 5, 9, 0.7)


def confetti_ball(p):
    p.path("M12 50 A38 38 0 0 1 88 50 Z", "#FFCB47", line="#C88A10")
    p.path("M12 50 L88 50 A38 38 0 0 1 12 50 Z", "#FFB400", line="#C88A10")
    p.line("M12 50 L88 50", "#C88A10", 2.4)
    for x, y, c in ((22, 14, "#E8303A"), (40, 6, "#4FA3E8"), (62, 8, "#6CC95A"), (80, 16, "#E84E8A"),
                    (30, 26, "#8A6BD6"), (70, 26, "#4FA3E8")):
        p.rect(x - 3, y - 2, 6, 4, 1, c, w=0.8)
    p.path("M44 86 L40 98 M50 88 L50 99 M56 86 L60 98", "none", line="#E84E8A", w=2.2)


def popper(p):
    p.poly([(18, 88), (36, 42), (64, 70)], "#8A6BD6", line="#5A3AA6")
    p.line("M24 76 L46 84 M28 64 L54 76 M32 52 L60 68", "#FFCB47", 2.6)
    for x, y, c in ((56, 30, "#E8303A"), (70, 20, "#4FA3E8"), (84, 40, "#6CC95A"), (76, 52, "#FFCB47"),
                    (48, 14, "#E84E8A"), (88, 22, "#FFCB47")):
        p.rect(x - 3.5, y - 2, 7, 4, 1, c, w=0.8)
    p.line("M52 40 Q60 24 54 10 M64 52 Q80 44 92 50", "#E84E8A", 2.2)


def pinata(p):
    c = "#FF8AC8"
    p.line("M58 20 L58 4", "#8A96A8", 2)
    p.rect(20, 40, 54, 28, 8, c, line="#B83E86")
    p.rect(22, 66, 10, 22, 3, c, line="#B83E86")
    p.rect(60, 66, 10, 22, 3, c, line="#B83E86")
    p.path("M56 44 L60 16 L80 16 Q88 18 86 28 L74 32 L70 44 Z", c, line="#B83E86")
    p.path("M62 16 L60 6 L68 14 Z", c, line="#B83E86", w=2)
    for y, col in ((46, "#FFCB47"), (54, "#4FA3E8"), (62, "#6CC95A")):
        p.line("M22 %d L72 %d" % (y, y), col, 3.4)
    p.dot(76, 22, 2.2, OUT)
    p.path("M20 44 Q8 44 10 58 Q16 50 20 52 Z", "#FFCB47", w=1.6)


def goodie_bag(p):
    p.path("M38 30 Q38 12 50 12 Q62 12 62 30", "none", line="#B83E86", w=4)
    p.path("M18 30 L82 30 L88 88 L12 88 Z", "#FF8AC8", line="#B83E86")
    p.star(50, 58, 14, "#FFCB47", line="#C88A10", w=2)
    p.circle(30, 40, 3, "#FFFFFF")
    p.circle(72, 74, 3, "#FFFFFF")


def gift(p):
    p.rect(16, 44, 68, 44, 4, "#E8303A", line="#9A1020")
    p.rect(10, 32, 80, 16, 4, "#FF5C5C", line="#9A1020")
    p.rect(44, 32, 12, 56, 0, GOLD, line="#C88A10", w=2)
    p.path("M50 32 Q30 10 22 22 Q20 32 50 32 Z", GOLD, line="#C88A10", w=2.4)
    p.path("M50 32 Q70 10 78 22 Q80 32 50 32 Z", GOLD, line="#C88A10", w=2.4)
    p.shine(28, 38, 8, 2, 0.5)


# Cosy crafts: the cosy line's own generators
def button(p):
    p.circle(50, 52, 30, "#E8604A")
    p.circle(50, 52, 21, "#F07A60", w=2)
    for dx, dy in ((-7, -7), (7, -7), (-7, 7), (7, 7)):
        p.dot(50 + dx, 52 + dy, 3.6, "#8A2A1A")
    p.line("M43 45 L57 59 M57 45 L43 59", "#FFF3DC", 2.2)
    p.shine(38, 38, 6, 4, 0.5)


def knit_basket(p):
    p.line("M30 40 L62 8 M44 44 L80 14", "#C89A5A", 3.4)
    p.dot(62, 8, 3.4, "#E8604A")
    p.dot(80, 14, 3.4, "#5C9BE8")
    p.circle(38, 46, 14, "#5C9BE8")
    p.circle(62, 46, 14, WOOL)
    p.line("M28 40 Q38 50 48 40 M52 42 Q62 52 72 42", "#FFFFFF", 2, opacity=0.7)
    p.path("M14 52 L86 52 L78 88 L22 88 Z", "#D8A060", line="#8A5A2A")
    for y in (62, 72, 80):
        p.line("M%d %d L%d %d" % (18 + (y - 52) * 0.2, y, 82 - (y - 52) * 0.2, y), "#A06A30", 2)
    p.rect(10, 48, 80, 8, 3, "#C88A48", line="#8A5A2A")


def sewing_kit(p):
    p.path("M14 34 L86 34 L80 14 L20 14 Z", "#F0A0B8", line="#B0506A")
    p.rect(10, 40, 80, 46, 6, "#F6B8C8", line="#B0506A")
    p.rect(10, 40, 80, 10, 4, "#E88AA4", line="#B0506A", w=2)
    for x, c in ((26, "#5C9BE8"), (44, "#FFCB47"), (62, "#6CC95A")):
        p.rect(x - 5, 24, 10, 16, 2, c, w=2)
        p.rect(x - 7, 22, 14, 4, 1, "#C89A5A", w=1.4)
    p.line("M72 20 L84 42", STEEL, 2.6)
    p.circle(50, 68, 10, "#FFFFFF", flat=True, line="#B0506A", w=2)
    p.dot(47, 66, 1.8, "#B0506A")
    p.dot(53, 70, 1.8, "#B0506A")


def spinning_wheel(p):
    p.line("M22 90 L40 58 M78 90 L60 58 M30 80 L70 80", "#8A5A2A", 5)
    p.circle(50, 44, 32, "none", flat=True, line="#8A5A2A", w=5)
    for i in range(8):
        a = math.radians(i * 45)
        p.line("M50 44 L%s %s" % (n(50 + 30 * math.cos(a)), n(44 + 30 * math.sin(a))), "#A87040", 2.2)
    p.circle(50, 44, 6, "#C88A48", line="#8A5A2A", w=2)
    p.circle(80, 70, 10, WOOL)
    p.line("M50 44 Q70 52 80 62", "#FFFFFF", 1.6)
    p.line("M73 66 Q80 74 87 68", "#FFFFFF", 1.8, opacity=0.7)


def loom(p):
    p.rect(14, 12, 72, 78, 4, "none", flat=True, line="#8A5A2A", w=6)
    stripes = ("#E8604A", "#FFCB47", "#5C9BE8", "#6CC95A", "#E88AA4")
    for i, c in enumerate(stripes):
        p.rect(20, 20 + i * 11, 60, 11, 0, c, w=1.2)
    for x in range(24, 80, 8):
        p.line("M%d 18 L%d 80" % (x, x), "#FFF3DC", 1.2, opacity=0.8)
    p.rect(10, 80, 80, 8, 2, "#A87040", line="#8A5A2A")
    p.rect(30, 6, 40, 8, 2, "#C88A48", line="#8A5A2A", w=2)


def wool_shop(p):
    p.rect(14, 36, 72, 52, 3, "#FFF3DC")
    for i, c in enumerate(("#E8604A", "#FFFFFF", "#E8604A", "#FFFFFF", "#E8604A", "#FFFFFF")):
        p.path("M%d 26 L%d 26 L%d 40 Q%d 46 %d 40 Z" % (10 + i * 13.4, 23.4 + i * 13.4, 23.4 + i * 13.4,
                                                        16.7 + i * 13.4, 10 + i * 13.4), c, w=1.6)
    p.path("M10 26 L90 26 L84 12 L16 12 Z", "#C8503A")
    p.rect(20, 50, 34, 26, 3, "#9FD8F5", w=2)
    for x, c in ((28, "#5C9BE8"), (38, "#FFCB47"), (47, WOOL)):
        p.circle(x, 70, 5.5, c, w=1.4)
    p.rect(62, 52, 16, 36, 2, "#A0582A")
    p.dot(74, 70, 1.8, "#FFCB47")
    p.circle(50, 19, 4, "#5C9BE8", w=1.4)


# Bakery
CRUST = "#D8903A"


def pretzel(p):
    d = "M50 74 Q20 86 18 56 Q16 30 40 32 Q58 34 50 52 Q42 70 30 74 M50 74 Q80 86 82 56 Q84 30 60 32 Q42 34 50 52 Q58 70 70 74"
    p.add('<path d="%s" fill="none" stroke="#8A4A1A" stroke-width="14" stroke-linecap="round"/>' % d)
    p.add('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (d, CRUST))
    for x, y in ((24, 48), (40, 36), (62, 38), (78, 52), (50, 56), (34, 72), (68, 72)):
        p.dot(x, y, 1.6, "#FFFFFF")


def bread_roll(p):
    p.ellipse(50, 60, 34, 24, CRUST, line="#8A4A1A")
    p.path("M22 58 Q50 30 78 58 Q50 48 22 58 Z", "#F0B060", w=0)
    for x in (36, 50, 64):
        p.line("M%d 44 Q%d 52 %d 62" % (x - 4, x, x - 2), "#8A4A1A", 2.6)
    p.shine(38, 48, 7, 3, 0.4)


def baguette(p):
    p.add('<g transform="rotate(-35 50 52)">')
    p.rect(6, 40, 88, 24, 12, CRUST, line="#8A4A1A")
    for x in (24, 40, 56, 72):
        p.line("M%d 46 L%d 58" % (x - 4, x + 4), "#F8D090", 3)
    p.add('</g>')
    p.rect(30, 62, 22, 28, 3, "#F4E4C8", line="#B0905A", w=2)


def croissant(p):
    p.path("M14 62 Q20 40 50 36 Q80 40 86 62 Q74 52 62 58 Q50 50 38 58 Q26 52 14 62 Z", CRUST, line="#8A4A1A")
    p.path("M38 58 Q44 40 50 36 Q56 40 62 58 Q50 50 38 58 Z", "#F0B060", line="#8A4A1A", w=2)
    p.line("M26 50 Q30 54 28 60 M74 50 Q70 54 72 60", "#8A4A1A", 2)
    p.shine(48, 44, 5, 2.5, 0.5)


def cinnamon_bun(p):
    p.circle(50, 54, 32, CRUST, line="#8A4A1A")
    spiral = []
    for i in range(60):
        a = i * 0.32
        r = 2 + i * 0.45
        spiral.append("%s %s" % (n(50 + r * math.cos(a)), n(54 + r * math.sin(a))))
    p.line("M" + " L".join(spiral), "#8A4A1A", 3)
    p.path("M26 40 Q34 32 42 40 Q50 30 58 40 Q66 32 74 40 Q70 48 50 46 Q30 48 26 40 Z", "#FFFFFF",
           line="#D8C8B8", w=1.6)


def fruit_pie(p):
    p.ellipse(50, 66, 42, 16, "#C8D2E0", line="#7A8AA0")
    p.ellipse(50, 58, 38, 18, CRUST, line="#8A4A1A")
    p.ellipse(50, 56, 30, 12, "#D83A4A", line="#8A1A2A", w=2)
    for x in (34, 46, 58, 70):
        p.line("M%d 45 L%d 67" % (x, x - 6), "#F0B060", 3.4)
    p.line("M22 52 L78 52 M24 60 L76 60", "#F0B060", 3.4)
    for x, y in ((30, 30), (50, 22), (70, 30)):
        p.line("M%d %d Q%d %d %d %d" % (x, y + 12, x - 4, y + 4, x + 2, y), "#FFFFFF", 2, opacity=0.7)


def layer_cake(p):
    p.ellipse(50, 88, 38, 6, "#C8D2E0", line="#7A8AA0", w=2)
    p.rect(16, 60, 68, 26, 6, "#F8C8D8", line="#B0506A")
    p.rect(26, 38, 48, 24, 6, "#FFF3DC", line="#B0905A")
    p.rect(36, 18, 28, 22, 6, "#F8C8D8", line="#B0506A")
    for y, x0, x1 in ((60, 16, 84), (38, 26, 74), (18, 36, 64)):
        p.path("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x0, y + 4, (x0 + x1) / 2 - 6, y + 12,
                                                      (x0 + x1) / 2, y + 5, (x0 + x1) / 2 + 6, y + 12, x1, y + 4),
               "#FFFFFF", w=1.2)
    p.circle(50, 12, 6, "#E8303A", line="#9A1020", w=2)
    p.line("M50 6 Q54 2 58 4", "#3A8A3A", 2)


# Mill: the bakery's generators
def wheat_ear(p):
    p.line("M50 92 Q48 60 50 22", "#C8A040", 3)
    for i in range(6):
        y = 26 + i * 10
        p.ellipse(42, y, 6, 9, "#F0C860", line="#B08A2A", w=1.8)
        p.ellipse(58, y, 6, 9, "#F0C860", line="#B08A2A", w=1.8)
    p.ellipse(50, 18, 5, 9, "#F0C860", line="#B08A2A", w=1.8)
    p.line("M50 10 L50 2 M44 14 L38 4 M56 14 L62 4", "#C8A040", 1.6)


def rolling_pin(p):
    p.add('<g transform="rotate(-20 50 52)">')
    p.rect(4, 46, 14, 12, 5, "#A0582A")
    p.rect(82, 46, 14, 12, 5, "#A0582A")
    p.rect(16, 36, 68, 32, 14, "#F0C890", line="#A0703A")
    p.shine(40, 44, 18, 3, 0.5)
    p.add('</g>')
    p.ellipse(50, 82, 30, 8, "#FFFFFF", flat=True, line="#D8C8B8", w=1.6)
    p.dot(34, 80, 1.6, "#D8C8B8")
    p.dot(60, 84, 1.6, "#D8C8B8")


def bread_oven(p):
    p.path("M12 88 L12 56 Q12 16 50 16 Q88 16 88 56 L88 88 Z", "#C8603A", line="#7A3A1A")
    for y in (30, 44, 58, 72):
        p.line("M16 %d L84 %d" % (y, y), "#A04A2A", 1.6)
    p.path("M30 88 L30 64 Q30 46 50 46 Q70 46 70 64 L70 88 Z", "#3A2A2A", line="#7A3A1A")
    p.path("M36 88 Q38 72 46 78 Q48 66 54 76 Q60 68 64 88 Z", "#FFB400", line="#E8603A", w=1.6)
    p.ellipse(50, 80, 12, 4, CRUST, line="#8A4A1A", w=1.6)
    p.rect(40, 4, 14, 14, 2, "#8A5A4A")


def village_bakery(p):
    p.rect(14, 40, 72, 48, 3, "#FFF3DC")
    p.path("M8 44 L50 12 L92 44 Z", "#C8603A")
    p.rect(66, 14, 10, 18, 2, "#8A5A4A")
    p.line("M71 12 Q66 6 72 2", "#FFFFFF", 2, opacity=0.7)
    p.rect(22, 54, 26, 20, 3, "#9FD8F5", w=2)
    p.ellipse(30, 68, 5, 3, CRUST, w=1.2)
    p.ellipse(40, 68, 5, 3, CRUST, w=1.2)
    p.rect(56, 56, 18, 32, 2, "#A0582A")
    p.circle(50, 32, 8, "#FFFFFF", flat=True, line="#8A4A1A", w=1.8)
    p.add('<path d="M50 37 Q44 40 44 33 Q44 28 49 30 Q52 33 50 37 Q56 40 56 33 Q56 28 51 30" '
          'fill="none" stroke="%s" stroke-width="2.2"/>' % CRUST)


# Seashore
SAND = "#F4D89A"


def pebble(p):
    p.ellipse(56, 62, 26, 18, "#9AA8B8", line="#5A6B80")
    p.ellipse(34, 50, 16, 12, "#C0CAD4", line="#5A6B80")
    p.shine(50, 54, 8, 3, 0.5)
    p.shine(30, 45, 5, 2, 0.5)


def seashell(p):
    p.path("M50 84 L16 40 Q22 18 50 16 Q78 18 84 40 Z", "#FFC0A0", line="#C0604A")
    for x in (26, 38, 50, 62, 74):
        p.line("M50 82 L%d 20" % x, "#C0604A", 1.8)
    p.path("M40 84 L60 84 L56 92 L44 92 Z", "#FFC0A0", line="#C0604A", w=2)


def starfish(p):
    p.star(50, 54, 38, "#FF9A4A", points=5, inner=0.42, line="#C0602A")
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        for r in (10, 18, 26):
            p.dot(50 + r * math.cos(a), 54 + r * math.sin(a), 1.8, "#FFE0B0")


def crab(p):
    c = "#E8503A"
    for s in (-1, 1):
        p.line("M%d 60 L%d 76 M%d 64 L%d 82 M%d 68 L%d 86" % (
            50 + s * 18, 50 + s * 34, 50 + s * 16, 50 + s * 28, 50 + s * 12, 50 + s * 20), shade(c, 0.6), 3.4)
        p.line("M%d 50 L%d 30" % (50 + s * 24, 50 + s * 30), shade(c, 0.6), 3.4)
        p.path("M%d 30 Q%d 10 %d 20 L%d 24 Q%d 22 %d 32 Z" % (
            50 + s * 30, 50 + s * 44, 50 + s * 38, 50 + s * 32, 50 + s * 40, 50 + s * 30), c, w=2)
    p.ellipse(50, 58, 26, 18, c)
    for x in (42, 58):
        p.line("M%d 44 L%d 34" % (x, x), shade(c, 0.6), 2.4)
        p.circle(x, 32, 4.5, "#FFFFFF", flat=True, line=OUT, w=1.4)
        p.dot(x, 32, 2, OUT)
    p.line("M44 64 Q50 68 56 64", OUT, 2)


def conch(p):
    p.path("M20 70 Q10 40 40 22 Q64 8 86 24 Q78 34 80 50 Q76 74 50 84 Q30 88 20 70 Z", "#FFD8C0", line="#B0704A")
    p.path("M40 22 Q58 30 60 50 Q60 66 44 72", "none", line="#B0704A", w=2.4)
    p.path("M56 16 Q70 30 72 52", "none", line="#B0704A", w=2)
    p.path("M22 70 Q34 62 48 72 Q40 82 22 70 Z", "#FF9AA8", line="#B0704A", w=2)
    p.shine(34, 40, 5, 9, 0.45)


def pearl_oyster(p):
    p.path("M10 50 Q18 14 50 12 Q82 14 90 50 Z", "#9AA0C8", line="#4A5080")
    for x in (22, 36, 50, 64, 78):
        p.line("M50 48 L%d 18" % x, "#4A5080", 1.6)
    p.path("M10 54 Q50 98 90 54 Z", "#B8BEE0", line="#4A5080")
    p.path("M18 56 Q50 84 82 56 Z", "#F8C8D8", w=0)
    p.circle(50, 64, 11, "#FFFFFF", line="#B0A8C8", w=2)
    p.shine(46, 60, 4, 3, 0.9)


def treasure_chest(p):
    p.path("M14 44 Q14 18 50 18 Q86 18 86 44 Z", "#B0703A", line="#6A3A1A")
    for x, y in ((30, 30), (50, 26), (70, 30)):
        p.circle(x, y + 12, 6, GOLD, line="#C88A10", w=1.4)
    p.rect(12, 44, 76, 42, 4, "#A0602A", line="#6A3A1A")
    p.rect(12, 44, 76, 8, 2, GOLD, line="#C88A10", w=2)
    p.rect(44, 52, 12, 16, 2, GOLD, line="#C88A10", w=2)
    p.dot(50, 60, 2.4, "#6A3A1A")
    p.line("M26 52 L26 86 M74 52 L74 86", "#C88A10", 3)
    p.star(22, 16, 6, "#FFFFFF", line="#E8A21A", w=1)


# Beach kit: the seashore's generators
def sand_spade(p):
    p.add('<g transform="rotate(30 50 52)">')
    p.rect(44, 6, 12, 50, 4, "#FFCB47", line="#C88A10")
    p.rect(38, 4, 24, 10, 4, "#FFCB47", line="#C88A10")
    p.path("M32 54 L68 54 L64 84 Q50 96 36 84 Z", "#4FA3E8", line="#2A6AB0")
    p.add('</g>')


def sand_pail(p):
    p.path("M26 28 Q50 0 74 28", "none", line="#2A6AB0", w=3.4)
    p.path("M20 30 L80 30 L72 88 L28 88 Z", "#4FA3E8", line="#2A6AB0")
    p.rect(16, 26, 68, 10, 4, "#8AC8F5", line="#2A6AB0")
    p.star(50, 60, 12, "#FFFFFF", line="#2A6AB0", w=1.6)
    p.path("M24 30 Q36 18 50 24 Q64 18 76 30 Z", SAND, line="#C8A060", w=1.6)


def beach_bag(p):
    p.path("M32 34 Q32 10 50 10 Q68 10 68 34", "none", line="#B0506A", w=4)
    p.path("M14 34 L86 34 L80 88 L20 88 Z", "#FF8AA8", line="#B0506A")
    for y in (46, 60, 74):
        p.line("M%d %d L%d %d" % (16, y, 84, y), "#FFFFFF", 4, opacity=0.85)
    p.circle(50, 30, 8, "#FFCB47", line="#C88A10", w=1.6)
    p.path("M58 22 Q66 8 80 14 Q70 20 66 30 Z", "#6CC95A", w=1.6)
    p.star(76, 80, 7, "#FF9A4A", line="#C0602A", w=1.2)


def rowing_boat(p):
    p.path("M6 54 L94 54 Q86 82 62 84 L38 84 Q14 82 6 54 Z", "#E8604A", line="#8A2A1A")
    p.path("M8 60 L92 60", "none", line="#FFFFFF", w=4)
    p.rect(30, 44, 40, 10, 2, "#A0703A", line="#6A3A1A", w=2)
    p.line("M20 40 L50 72 M80 40 L50 72", "#C89A5A", 3.4)
    p.ellipse(14, 38, 5, 9, "#C89A5A", line="#6A3A1A", w=1.6)
    p.ellipse(86, 38, 5, 9, "#C89A5A", line="#6A3A1A", w=1.6)
    p.path("M2 88 Q14 82 26 88 T50 88 T74 88 T98 88", "none", line=WATER, w=3)


# Music
BRASS = "#F0B83A"


def whistle(p):
    p.circle(60, 56, 24, "#C0CAD4", line="#5A6B80")
    p.rect(12, 34, 46, 18, 4, "#C0CAD4", line="#5A6B80")
    p.rect(26, 34, 10, 8, 1, "#3A3A4A", w=1.2)
    p.circle(60, 56, 9, "#E8303A", w=1.6)
    p.line("M84 36 Q92 30 88 22 M80 30 Q84 22 78 16", "#5C9BE8", 2.2)
    p.shine(52, 44, 7, 3, 0.6)


def maracas(p):
    for dx, ang, c in ((-14, -18, "#E8303A"), (14, 18, "#FFCB47")):
        p.add('<g transform="rotate(%d %d 60)">' % (ang, 50 + dx))
        p.rect(46 + dx, 50, 8, 40, 3, "#A0703A", line="#6A3A1A", w=2)
        p.ellipse(50 + dx, 34, 15, 20, c)
        p.line("M%d 28 L%d 28 M%d 38 L%d 38" % (38 + dx, 62 + dx, 37 + dx, 63 + dx), "#6CC95A", 3)
        p.add('</g>')


def tambourine(p):
    p.circle(50, 52, 36, "#C89A5A", line="#6A3A1A")
    p.circle(50, 52, 28, "#FFF3DC", line="#B0905A", w=2)
    for i in range(6):
        a = math.radians(i * 60)
        cx, cy = 50 + 32 * math.cos(a), 52 + 32 * math.sin(a)
        p.circle(cx, cy, 5, BRASS, line="#B0801A", w=1.4)
    for x, y, c in ((44, 46, "#E8303A"), (56, 56, "#5C9BE8")):
        p.add('<path d="M%d %d l6 4 l-6 4" fill="none" stroke="%s" stroke-width="2.4"/>' % (x, y, c))


def drum(p):
    p.ellipse(50, 30, 36, 12, "#FFF3DC", line="#8A5A3A")
    p.path("M14 30 L14 76 Q50 92 86 76 L86 30 Q50 44 14 30 Z", "#E8303A", line="#9A1020")
    for x in (22, 38, 54, 70):
        p.line("M%d 36 L%d 82 L%d 38" % (x, x + 8, x + 16), "#FFFFFF", 2.2)
    p.line("M14 34 Q50 48 86 34 M14 76 Q50 92 86 76", BRASS, 3.4)
    p.line("M30 8 L46 26 M72 6 L58 26", "#A0703A", 4)
    p.dot(30, 8, 4, "#FFF3DC")
    p.dot(72, 6, 4, "#FFF3DC")


def ukulele(p):
    p.add('<g transform="rotate(35 50 52)">')
    p.rect(45, 2, 10, 46, 2, "#8A5A2A", line="#5A3A1A", w=2)
    p.rect(42, 0, 16, 10, 3, "#6A3A1A", w=1.6)
    p.circle(50, 62, 18, "#E0A060", line="#8A5A2A")
    p.circle(50, 82, 14, "#E0A060", line="#8A5A2A")
    p.ellipse(50, 74, 14, 16, "#E0A060", w=0)
    p.circle(50, 64, 6, "#5A3A1A", w=0)
    p.rect(42, 80, 16, 4, 1, "#5A3A1A", w=0)
    p.line("M48 6 L48 82 M52 6 L52 82", "#FFF3DC", 0.9)
    p.add('</g>')


def trumpet(p):
    p.path("M62 52 L90 30 L90 76 Z", BRASS, line="#B0801A")
    p.ellipse(90, 53, 6, 23, "#FFE08A", line="#B0801A", w=2)
    p.rect(10, 46, 56, 12, 4, BRASS, line="#B0801A")
    p.path("M22 58 Q22 76 40 76 L58 76 Q66 76 66 58", "none", line="#B0801A", w=4)
    for x in (30, 40, 50):
        p.rect(x - 3, 30, 6, 16, 2, BRASS, line="#B0801A", w=1.6)
        p.ellipse(x, 30, 5, 2.4, "#FFE08A", line="#B0801A", w=1.2)
    p.rect(4, 47, 8, 10, 2, "#C88A10", w=1.6)
    p.shine(36, 49, 18, 2, 0.6)


def grand_piano(p):
    p.path("M10 40 L60 40 Q90 40 90 62 L90 70 L10 70 Z", "#2A2A3A", line="#0A0A1A")
    p.path("M12 40 L60 16 Q86 20 88 40", "none", line="#0A0A1A", w=3)
    p.path("M14 38 L58 18 Q80 22 84 38 Z", "#3A3A4A", w=1.2)
    p.rect(10, 58, 60, 12, 1, "#FFFFFF", flat=True, line="#0A0A1A", w=1.6)
    for x in range(16, 68, 7):
        p.rect(x, 58, 4, 7, 0.5, "#0A0A1A", flat=True, w=0)
    p.line("M18 70 L18 90 M82 70 L82 90 M50 70 L50 86", "#2A2A3A", 4)
    p.shine(72, 48, 10, 3, 0.35)
    p.add('<path d="M24 12 q4 -6 8 0 l0 -8" fill="none" stroke="%s" stroke-width="2.4"/>' % BRASS)


# Bandstand: the music's generators
def music_note(p):
    p.line("M40 72 L40 20 L74 12 L74 62", "#5A3AA6", 5)
    p.path("M40 20 L74 12 L74 24 L40 32 Z", "#5A3AA6", w=0)
    p.ellipse(32, 74, 12, 9, "#8A6BD6", line="#5A3AA6")
    p.ellipse(66, 64, 12, 9, "#8A6BD6", line="#5A3AA6")
    p.shine(29, 71, 4, 2.5, 0.6)


def music_box(p):
    p.path("M14 38 L50 22 L86 38 L50 54 Z", "#E88AA4", line="#B0506A")
    p.path("M14 38 L14 74 L50 90 L50 54 Z", "#F6B8C8", line="#B0506A")
    p.path("M86 38 L86 74 L50 90 L50 54 Z", "#E07894", line="#B0506A")
    p.ellipse(50, 38, 10, 4, BRASS, line="#B0801A", w=1.6)
    p.line("M50 38 L50 16", "#B0801A", 2)
    p.circle(50, 12, 5, "#FFCB47", line="#B0801A", w=1.4)
    p.line("M88 56 L96 52 L96 60", "#B0801A", 2.4)
    p.star(32, 66, 5, "#FFFFFF", line="#B0506A", w=1)


def gramophone(p):
    p.rect(18, 66, 64, 22, 3, "#A0582A", line="#5A3A1A")
    p.ellipse(46, 66, 26, 5, "#2A2A3A", w=1.4)
    p.line("M56 64 L60 46", "#B0801A", 3)
    p.path("M58 48 Q50 30 34 10 Q60 4 88 18 Q72 28 64 50 Z", BRASS, line="#B0801A")
    p.ellipse(61, 14, 28, 8, "#FFE08A", line="#B0801A", w=2)
    p.line("M52 30 Q66 24 76 26", "#B0801A", 1.6)
    p.dot(74, 76, 3, GOLD)


def bandstand_item(p):
    p.rect(8, 74, 84, 14, 2, "#FFF3DC", line="#B0905A")
    for x in (16, 38, 62, 84):
        p.rect(x - 2.5, 38, 5, 36, 1, "#FFFFFF", line="#8A9AB8", w=1.6)
    p.path("M4 40 L50 10 L96 40 Z", "#5C9BE8", line="#2A5AA0")
    for i in range(6):
        p.path("M%s 40 Q%s 48 %s 40" % (n(4 + i * 15.3), n(11.7 + i * 15.3), n(19.3 + i * 15.3)),
               "#FFFFFF" if i % 2 else "#E8303A", w=1.2)
    p.dot(50, 8, 3.5, GOLD)
    p.line("M46 70 L46 56 L58 52 L58 66", "#5A3AA6", 2.4)
    p.ellipse(43, 70, 4, 3, "#8A6BD6", w=1)
    p.ellipse(55, 66, 4, 3, "#8A6BD6", w=1)


def windmill(p):
    p.path("M34 90 L40 40 L60 40 L66 90 Z", "#FFF3DC", line="#B0905A")
    p.path("M36 42 L50 26 L64 42 Z", "#C8603A")
    p.rect(44, 70, 12, 20, 5, "#A0582A", w=2)
    p.rect(45, 50, 10, 10, 2, "#9FD8F5", w=1.6)
    for ang in (20, 110, 200, 290):
        p.add('<g transform="rotate(%d 50 34)">' % ang)
        p.rect(48, 2, 12, 30, 1, "#FFFFFF", line="#8A5A2A", w=1.8)
        p.line("M50 6 L58 6 M50 14 L58 14 M50 22 L58 22", "#C89A5A", 1.4)
        p.add('</g>')
    p.circle(50, 34, 4, "#8A5A2A", w=1.4)


def bread_market(p):
    p.rect(10, 48, 80, 40, 3, "#C89A5A", line="#6A3A1A")
    for i in range(5):
        p.path("M%d 30 L%d 30 L%d 46 Q%d 52 %d 46 Z" % (8 + i * 17, 25 + i * 17, 25 + i * 17, 16.5 + i * 17,
                                                        8 + i * 17), "#6CC95A" if i % 2 else "#FFFFFF", w=1.6)
    p.path("M8 30 L92 30 L86 14 L14 14 Z", "#3A8A3A")
    p.line("M14 48 L14 30 M86 48 L86 30", "#6A3A1A", 3)
    p.ellipse(26, 60, 10, 6, CRUST, line="#8A4A1A", w=1.8)
    p.add('<g transform="rotate(-20 52 62)">')
    p.rect(36, 56, 32, 10, 5, CRUST, line="#8A4A1A", w=1.8)
    p.add('</g>')
    p.ellipse(74, 62, 10, 7, "#F0B060", line="#8A4A1A", w=1.8)
    p.rect(18, 72, 64, 8, 2, "#FFF3DC", line="#B0905A", w=1.6)
    p.circle(50, 8, 5, "#FFCB47", line="#C88A10", w=1.4)


def fishing_hut(p):
    p.path("M0 80 Q12 74 24 80 T48 80 T72 80 T100 80 L100 96 L0 96 Z", WATER, line="#3A8AC0", w=2)
    p.line("M20 82 L20 62 M80 82 L80 62 M50 84 L50 62", "#6A3A1A", 4)
    p.rect(14, 58, 72, 8, 2, "#A0703A", line="#6A3A1A", w=2)
    p.rect(22, 32, 56, 26, 2, "#5C9BE8", line="#2A5AA0")
    p.path("M14 34 L50 12 L86 34 Z", "#E8604A", line="#8A2A1A")
    p.rect(44, 40, 12, 18, 2, "#FFF3DC", w=1.6)
    p.line("M82 40 Q96 44 94 74", "#8A5A2A", 2)
    p.line("M94 74 L94 80", "#FFFFFF", 1.2)
    p.path("M28 44 Q34 40 40 44 Q34 48 28 44 Z M40 44 L43 41 L43 47 Z", "#FF9A4A", w=1)


def sailing_ship(p):
    p.path("M8 64 L92 64 Q82 88 58 88 L42 88 Q18 88 8 64 Z", "#A0582A", line="#5A2A1A")
    p.line("M12 72 L88 72", "#FFCB47", 3)
    p.line("M50 64 L50 6", "#6A3A1A", 4)
    p.path("M52 10 Q80 30 52 58 Z", "#FFFFFF", line="#8A9AB8")
    p.path("M48 16 Q22 34 48 58 Z", "#FFF3DC", line="#8A9AB8")
    p.path("M50 6 L66 10 L50 14 Z", "#E8303A", w=1.4)
    for x in (30, 50, 70):
        p.circle(x, 78, 3, "#FFF3DC", w=1.2)
    p.path("M0 90 Q12 84 24 90 T48 90 T72 90 T100 90", "none", line=WATER, w=3)


def jukebox(p):
    p.path("M18 88 L18 40 Q18 10 50 10 Q82 10 82 40 L82 88 Z", "#E8303A", line="#9A1020")
    p.path("M26 86 L26 42 Q26 18 50 18 Q74 18 74 42 L74 86 Z", "#FFCB47", line="#C88A10", w=2)
    p.path("M32 50 Q32 26 50 26 Q68 26 68 50 Z", "#9FD8F5", line="#2A5AA0", w=2)
    for x in (40, 50, 60):
        p.line("M%d 34 L%d 48" % (x, x), "#FFFFFF", 1.6)
    for i in range(4):
        p.rect(32, 56 + i * 7, 36, 4, 1.5, "#FF8AC8" if i % 2 else "#8A6BD6", w=0.8)
    p.rect(14, 86, 72, 6, 2, "#9A1020", w=1.6)


def concert_stage(p):
    p.rect(6, 70, 88, 18, 2, "#8A5A3A", line="#5A3A1A")
    p.path("M6 70 L6 18 L94 18 L94 70 Z", "#3A2A5A", line="#1A0A3A")
    p.path("M6 18 Q24 46 28 70 L6 70 Z", "#E8303A", line="#9A1020")
    p.path("M94 18 Q76 46 72 70 L94 70 Z", "#E8303A", line="#9A1020")
    p.rect(4, 10, 92, 10, 2, "#FFCB47", line="#C88A10", w=2)
    for x in (20, 40, 60, 80):
        p.dot(x, 15, 2.4, "#FFFFFF")
    p.path("M50 28 L62 70 L38 70 Z", "#FFF7C2", w=0)
    p.line("M46 62 L46 44 L58 40 L58 58", "#FFFFFF", 2.6)
    p.ellipse(43, 62, 4, 3, "#FFFFFF", w=0)
    p.ellipse(55, 58, 4, 3, "#FFFFFF", w=0)


# ---------------------------------------------------------------------------------------------
# Which drawing each item is, by item id.

DRAWINGS = {
    0: spool, 1: needle, 2: yarn, 3: basket, 4: toy_box, 5: backpack, 6: cart, 7: tent, 8: toy_shop,
    9: funfair,
    10: squeaky_bone, 11: tennis, 12: rope, 13: disc, 14: soccer, 15: teddy, 16: boomerang, 17: kite,
    18: skateboard, 19: slide, 20: carousel_horse, 21: train,
    22: spoon, 23: cutlery, 24: feeding_bowl, 25: skillet, 26: stew_pot, 27: fondue, 28: lunch_box,
    29: food_truck,
    30: biscuit, 31: carrot, 32: apple, 33: cheese, 34: egg, 35: drumstick, 36: steak, 37: meaty_bone,
    38: pot_pie, 39: bento, 40: pupcake, 41: feast,
    42: bucket, 43: shower, 44: bathtub, 45: mirror, 46: grooming_van, 47: salon, 48: spa,
    49: sponge, 50: soap, 51: shampoo, 52: toothbrush, 53: trimmer, 54: polish, 55: bow, 56: shades,
    57: top_hat, 58: best_in_show,
    59: chestnut, 60: flower_pot, 61: oak, 62: fountain, 63: tractor, 64: cottage, 65: meadow_park,
    66: sprout, 67: herb, 68: clover, 69: daisy, 70: tulip, 71: sunflower, 72: rose, 73: bouquet,
    74: nest, 75: butterfly, 76: rainbow, 77: rosette,
    78: pencil, 79: books, 80: abacus, 81: grad_cap, 82: telescope, 83: school, 84: academy,
    85: bell, 86: puzzle, 87: horn, 88: target, 89: die, 90: pawn, 91: compass, 92: treasure_map,
    93: storybook, 94: wand, 95: diploma,
    96: socks, 97: mittens, 98: scarf, 99: coat, 100: rocking_chair, 101: dog_bed, 102: sofa, 103: hut,
    104: dog_house, 105: castle,
    106: drop, 107: milk, 108: juice, 109: smoothie, 110: honey, 111: bolt_item,
    112: chip, 113: gem_stone, 114: ring, 115: crystal_ball, 116: crown,
    117: sparkles, 118: star_item, 119: glowing_star, 120: shooting_star, 121: medal, 122: trophy,
    123: sand_timer, 124: alarm, 125: stopwatch,
    126: bubbles, 127: balloon, 128: confetti_ball, 129: popper, 130: pinata, 131: goodie_bag, 132: gift,
    133: lambda p: coin(p), 134: bill, 135: purse, 136: money_bag, 137: windfall, 138: coin_jar,
    139: envelope, 140: piggy,
    141: button, 142: knit_basket, 143: sewing_kit, 144: spinning_wheel, 145: loom, 146: wool_shop,
    147: pretzel, 148: bread_roll, 149: baguette, 150: croissant, 151: cinnamon_bun, 152: fruit_pie,
    153: layer_cake,
    154: wheat_ear, 155: rolling_pin, 156: bread_oven, 157: village_bakery,
    158: pebble, 159: seashell, 160: starfish, 161: crab, 162: conch, 163: pearl_oyster, 164: treasure_chest,
    165: sand_spade, 166: sand_pail, 167: beach_bag, 168: rowing_boat,
    169: whistle, 170: maracas, 171: tambourine, 172: drum, 173: ukulele, 174: trumpet, 175: grand_piano,
    176: music_note, 177: music_box, 178: gramophone, 179: bandstand_item,
    180: windmill, 181: bread_market, 182: fishing_hut, 183: sailing_ship, 184: jukebox,
    185: concert_stage,
}

# Tile colour and fallback glyph of a branch's items that the manifest does not have yet.
NEW_TILES = {
    "cozy_helpers": ("#F4C7B4", "🧶"), "bakery": ("#F6DCAA", "🥐"), "mill": ("#E6D6A8", "🌾"),
    "seashore": ("#BFE4EE", "🐚"), "beach_kit": ("#FFE2A8", "🪣"), "music": ("#DCCCF4", "🥁"),
    "bandstand": ("#C8D6F4", "🎵"),
}

# The smallest level is drawn at this share of the box; the top level fills it.
SMALLEST = 0.8

# Drawings that are small in their box by nature (a spoon, a coin) are drawn larger by this factor,
# so that every level one still reads on the board.
BOOST = {141: 1.2, 150: 1.3, 158: 1.2, 171: 1.1, 165: 1.1, 169: 1.15, 0: 1.25, 1: 1.3, 2: 1.1, 10: 1.45, 11: 1.2, 13: 1.1, 22: 1.25, 30: 1.45, 42: 1.15, 49: 1.1,
         52: 1.3, 59: 1.2, 66: 1.3, 67: 1.1, 78: 1.15, 85: 1.3, 106: 1.2, 107: 1.1, 112: 1.6, 117: 1.15,
         123: 1.1, 126: 1.1, 133: 1.45}


def level_scale(level, count):
    if count <= 1:
        return 1.0
    return SMALLEST + (1.0 - SMALLEST) * level / (count - 1)


def draw_item(item_id, level, count, prefix=""):
    """(defs, body) of one item at its level of a branch of count levels."""
    p = Pic(prefix)
    s = level_scale(level, count) * BOOST.get(item_id, 1.0)
    top = level == count - 1 and count > 1
    # Smaller pictures get thicker outlines in box units so lines stay visible on the board.
    p.sw = 3.2 / max(s, 0.75)
    p.add('<g transform="translate(50 52) scale(%s) translate(-50 -52)">' % ("%.3f" % s)
          if abs(s - 1) > 0.001 else "<g>")
    DRAWINGS[item_id](p)
    p.add("</g>")
    if top:
        p.sparkle(84, 14, 11, "#FFF7C2")
        p.sparkle(14, 80, 8, "#FFF7C2")
        p.sparkle(88, 78, 6, "#FFFFFF")
    return p.svg(halo=top)


def load_branches():
    with open(os.path.join(CONTENT, "list_merge_tree.json")) as f:
        tree = json.load(f)["mergeTree"]
    return [(b["branch_name"], b["branch_Items"]) for b in tree]


def write_all():
    manifest_path = os.path.join(ASSETS, "pictures", "items.json")
    with open(manifest_path) as f:
        old = json.load(f)["pictures"]
    pictures = {}
    total = 0
    for name, ids in load_branches():
        for level, item_id in enumerate(ids):
            defs, body = draw_item(item_id, level, len(ids))
            text = ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 100 100">'
                    '%s%s</svg>\n') % ("<defs>%s</defs>" % defs if defs else "", body)
            file_name = "item_%d.svg" % item_id
            with open(os.path.join(HERE, file_name), "w") as f:
                f.write(text)
            total += len(text.encode())
            entry = {"svg": "items/" + file_name}
            before = old.get("item_%d" % item_id, {})
            tile, glyph = NEW_TILES.get(name, (None, None))
            if "glyph" in before or glyph:
                entry["glyph"] = before.get("glyph", glyph)
            if "tile" in before or tile:
                entry["tile"] = before.get("tile", tile)
            pictures["item_%d" % item_id] = entry
    ordered = dict(sorted(pictures.items(), key=lambda kv: int(kv[0].split("_")[1])))
    with open(manifest_path, "w") as f:
        json.dump({"pictures": ordered}, f, indent=2, ensure_ascii=False)
        f.write("\n")
    write_effects()
    print("%d item pictures, %d bytes in all" % (len(pictures), total))
    return ordered


def write_effects():
    """The merge pop's glow and spark, named by assets/pictures/effects.json."""
    glow = ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 100 100">'
            '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.35" stop-color="#FFF3B0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFD45A" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="50" cy="50" r="50" fill="url(#g)"/></svg>\n')
    p = Pic()
    p.sparkle(50, 50, 46, "#FFE14D")
    p.sparkle(50, 50, 22, "#FFFFFF")
    spark = ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 100 100">'
             '%s</svg>\n') % "".join(p.body)
    for name, text in (("fx_merge_glow.svg", glow), ("fx_merge_spark.svg", spark)):
        with open(os.path.join(HERE, name), "w") as f:
            f.write(text)
    with open(os.path.join(ASSETS, "pictures", "effects.json"), "w") as f:
        json.dump({"pictures": {"merge_glow": {"svg": "items/fx_merge_glow.svg"},
                                "merge_spark": {"svg": "items/fx_merge_spark.svg", "glyph": "✨"}}},
                  f, indent=2, ensure_ascii=False)
        f.write("\n")


def tile_svg(x, y, side, colour):
    lip = max(2.0, side * 0.06)
    r = side * 0.24
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>') % (
        n(x), n(y), n(side), n(side), n(r), shade(colour, 0.78),
        n(x), n(y), n(side), n(side - lip), n(r), shade(colour, 1.1))


def write_sheet(path, sizes):
    """The whole catalogue on its tiles, one branch a row, once per tile size (pixels)."""
    import ctypes
    pictures = write_all()
    branches = load_branches()
    columns = max(len(ids) for _, ids in branches)
    gap = 6
    parts, defs = [], []
    y = gap
    width = 0
    for side in sizes:
        for name, ids in branches:
            for col, item_id in enumerate(ids):
                x = gap + col * (side + gap)
                colour = pictures["item_%d" % item_id].get("tile", "#DDDDDD")
                parts.append(tile_svg(x, y, side, colour))
                d, body = draw_item(item_id, ids.index(item_id), len(ids), prefix="i%d_" % item_id)
                defs.append(d)
                lip = max(2.0, side * 0.06)
                box = min(side, side - lip) * 0.76
                ox = x + (side - box) / 2
                oy = y + (side - lip - box) / 2
                parts.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (
                    n(ox), n(oy), "%.4f" % (box / 100.0), body))
            width = max(width, gap + columns * (side + gap))
            y += side + gap
        y += gap * 3
    height = int(y)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect width="%d" height="%d" fill="#FFF4E8"/><defs>%s</defs>%s</svg>') % (
        width, height, width, height, width, height, "".join(defs), "".join(parts))
    data = text.encode()
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    img.IMG_SavePNG.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    img.IMG_GetError = sdl.SDL_GetError
    sdl.SDL_GetError.restype = ctypes.c_char_p
    rw = sdl.SDL_RWFromConstMem(data, len(data))
    surface = img.IMG_LoadSizedSVG_RW(rw, width, height)
    if not surface:
        sys.exit("cannot rasterise the sheet: %s" % sdl.SDL_GetError().decode())
    if img.IMG_SavePNG(surface, path.encode()) != 0:
        sys.exit("cannot write %s: %s" % (path, sdl.SDL_GetError().decode()))
    print("sheet %s: %d x %d" % (path, width, height))


if __name__ == "__main__":
    args = sys.argv[1:]
    if "--sheet" in args:
        out = args[args.index("--sheet") + 1]
        sizes = [60, 90]
        if "--sizes" in args:
            sizes = [int(v) for v in args[args.index("--sizes") + 1].split(",")]
        write_sheet(out, sizes)
    else:
        write_all()
