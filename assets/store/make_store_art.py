#!/usr/bin/env python3
"""Writes the store's and the wheel of fortune's SVG pictures into this folder.

Every picture is drawn at 512 x 512 so that it stays crisp when drawn large; the picture
manifest assets/pictures/store.json names them.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 512


def svg(name, body, defs=""):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>\n') % (SIZE, SIZE, SIZE, SIZE, defs, body)
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


def radial(id_, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % st for st in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (id_, cx, cy, r, s)


def linear(id_, stops, x2="0", y2="1"):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % st for st in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (id_, x2, y2, s)


def glow():
    svg("store_glow", '<circle cx="256" cy="256" r="250" fill="url(#g)"/>',
        radial("g", [("0", "#FFF6C8", "1"), ("0.55", "#FFE58A", "0.55"), ("1", "#FFE58A", "0")]))


def gem(cx, cy, s, tone=0):
    """One cut gem centred at (cx, cy), s its half width."""
    top = cy - s * 0.75
    mid = cy - s * 0.2
    bot = cy + s
    light = ["#BFF0FF", "#D7C6FF", "#C9FFE8"][tone % 3]
    main = ["#4FC3F7", "#9C7BFF", "#3FD6A0"][tone % 3]
    dark = ["#1E88C8", "#6A4BD6", "#1FA878"][tone % 3]
    pts = lambda p: " ".join("%.1f,%.1f" % q for q in p)
    return "".join([
        '<polygon points="%s" fill="%s" stroke="#2B5C8A" stroke-opacity="0.25" stroke-width="6" '
        'stroke-linejoin="round"/>' % (pts([(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, mid),
                                           (cx, bot), (cx - s, mid)]), main),
        '<polygon points="%s" fill="%s"/>' % (pts([(cx - s * 0.55, top), (cx + s * 0.55, top),
                                                  (cx + s * 0.3, mid), (cx - s * 0.3, mid)]), light),
        '<polygon points="%s" fill="%s"/>' % (pts([(cx + s * 0.3, mid), (cx + s, mid), (cx, bot)]), dark),
        '<polygon points="%s" fill="%s" opacity="0.6"/>' % (pts([(cx - s, mid), (cx - s * 0.3, mid), (cx, bot)]), light),
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.85"/>' % (cx - s * 0.3, top + s * 0.22, s * 0.09),
    ])


def coin(cx, cy, r):
    return "".join([
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#D9961F"/>' % (cx, cy + r * 0.16, r, r * 0.42),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#FFCB47" stroke="#E39C3A" stroke-width="5"/>' % (cx, cy, r, r * 0.42),
        '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="none" stroke="#FFF0B0" stroke-width="5"/>' % (cx, cy, r * 0.66, r * 0.26),
    ])


def stack(cx, base, r, count):
    return "".join(coin(cx, base - i * r * 0.3, r) for i in range(count))


def shadow(cy=450, rx=170):
    return '<ellipse cx="256" cy="%d" rx="%d" ry="26" fill="#8A5A44" opacity="0.18"/>' % (cy, rx)


def gems():
    layouts = [
        [(256, 260, 120, 0)],
        [(190, 290, 95, 1), (320, 280, 105, 0)],
        [(150, 320, 80, 2), (256, 230, 110, 0), (362, 320, 80, 1)],
        [(130, 340, 72, 1), (220, 250, 92, 2), (300, 330, 80, 0), (370, 230, 96, 0), (256, 150, 70, 1)],
    ]
    for n, layout in enumerate(layouts, 1):
        body = shadow(440, 120 + 30 * n)
        if n >= 3:
            body += '<path d="M96 380 Q256 300 416 380 L400 440 Q256 470 112 440 Z" fill="#B07A52"/>'
            body += '<path d="M96 380 Q256 320 416 380" fill="none" stroke="#D9A06A" stroke-width="14"/>'
        body += "".join(gem(*g) for g in layout)
        svg("store_gems_%d" % n, body)


def coins():
    layouts = [
        [(256, 330, 120, 2)],
        [(196, 350, 100, 3), (320, 350, 100, 2)],
        [(150, 370, 90, 3), (256, 340, 100, 5), (362, 370, 90, 2)],
        [(140, 380, 84, 4), (240, 360, 92, 6), (340, 380, 84, 3), (300, 420, 70, 1), (200, 430, 70, 1)],
    ]
    for n, layout in enumerate(layouts, 1):
        body = shadow(450, 120 + 30 * n)
        if n == 4:
            body += ('<path d="M120 250 Q120 160 256 150 Q392 160 392 250 L410 430 Q256 470 102 430 Z" '
                     'fill="#C98B4E" stroke="#9A6236" stroke-width="8"/>'
                     '<path d="M190 160 Q256 110 322 160" fill="none" stroke="#9A6236" stroke-width="18" '
                     'stroke-linecap="round"/>')
        body += "".join(stack(*c) for c in layout)
        svg("store_coins_%d" % n, body)


def bolt(cx, cy, s, fill="#FFE14D"):
    p = [(0.1, -1), (-0.55, 0.12), (-0.05, 0.12), (-0.2, 1), (0.55, -0.2), (0.05, -0.2), (0.3, -1)]
    pts = " ".join("%.1f,%.1f" % (cx + x * s, cy + y * s) for x, y in p)
    return ('<polygon points="%s" fill="%s" stroke="#E39C3A" stroke-width="%.1f" '
            'stroke-linejoin="round"/>' % (pts, fill, s * 0.06))


def energy():
    body = shadow(452, 150)
    body += ('<rect x="136" y="110" width="240" height="330" rx="70" fill="url(#can)" '
             'stroke="#52AE68" stroke-width="12"/>'
             '<rect x="196" y="70" width="120" height="56" rx="20" fill="#52AE68"/>'
             '<rect x="166" y="140" width="44" height="250" rx="22" fill="#FFFFFF" opacity="0.35"/>')
    body += bolt(262, 278, 120)
    svg("store_energy_pack", body, linear("can", [("0", "#B6F09A"), ("1", "#6CC95A")]))
    body = shadow(452, 160)
    body += ('<rect x="76" y="130" width="360" height="270" rx="48" fill="#8CC4FF" stroke="#5C97DB" '
             'stroke-width="12"/>'
             '<rect x="108" y="162" width="296" height="206" rx="30" fill="#FFF8E6"/>'
             '<path d="M200 130 L160 70 M312 130 L352 70" stroke="#5C97DB" stroke-width="14" '
             'stroke-linecap="round"/>'
             '<rect x="186" y="400" width="140" height="34" rx="14" fill="#5C97DB"/>')
    body += bolt(256, 266, 82)
    svg("store_energy_ad", body)


def piggy():
    body = shadow(456, 170)
    body += ('<ellipse cx="250" cy="290" rx="190" ry="150" fill="url(#pig)" stroke="#E3718F" stroke-width="10"/>'
             '<rect x="130" y="380" width="54" height="76" rx="22" fill="#F38DA8" stroke="#E3718F" stroke-width="8"/>'
             '<rect x="300" y="380" width="54" height="76" rx="22" fill="#F38DA8" stroke="#E3718F" stroke-width="8"/>'
             '<path d="M150 170 L130 95 L215 150 Z" fill="#F38DA8" stroke="#E3718F" stroke-width="8" stroke-linejoin="round"/>'
             '<path d="M300 150 L360 90 L355 175 Z" fill="#F38DA8" stroke="#E3718F" stroke-width="8" stroke-linejoin="round"/>'
             '<ellipse cx="420" cy="300" rx="52" ry="44" fill="#FFB3C6" stroke="#E3718F" stroke-width="8"/>'
             '<ellipse cx="406" cy="300" rx="9" ry="14" fill="#C75475"/><ellipse cx="436" cy="300" rx="9" ry="14" fill="#C75475"/>'
             '<circle cx="350" cy="240" r="18" fill="#5A4867"/><circle cx="356" cy="234" r="6" fill="#FFFFFF"/>'
             '<rect x="200" y="148" width="100" height="20" rx="10" fill="#C75475"/>'
             '<path d="M64 290 q-30 -20 -10 -50 q20 -30 40 0" fill="none" stroke="#E3718F" stroke-width="10" stroke-linecap="round"/>'
             '<ellipse cx="200" cy="240" rx="60" ry="34" fill="#FFFFFF" opacity="0.35"/>')
    body += coin(250, 120, 46)
    svg("store_piggy_bank", body, radial("pig", [("0", "#FFD3E0", "1"), ("1", "#F7A1BA", "1")], cx="40%", cy="35%", r="70%"))


def wheel():
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        rays.append('<polygon points="256,256 %.1f,%.1f %.1f,%.1f" fill="#FFE58A" opacity="%.2f"/>' % (
            256 + 260 * math.cos(a0), 256 + 260 * math.sin(a0), 256 + 260 * math.cos(a1),
            256 + 260 * math.sin(a1), 0.55 if i % 2 else 0.3))
    svg("wheel_rays", "".join(rays) + '<circle cx="256" cy="256" r="256" fill="url(#fade)"/>',
        radial("fade", [("0", "#FFFFFF", "0"), ("0.7", "#FFF4E8", "0"), ("1", "#FFF4E8", "1")]))
    bulbs = "".join('<circle cx="%.1f" cy="%.1f" r="11" fill="%s" stroke="#FFFFFF" stroke-width="4"/>' % (
        256 + 234 * math.cos(math.radians(i * 15)), 256 + 234 * math.sin(math.radians(i * 15)),
        "#FFF3B0" if i % 2 else "#FF8FAB") for i in range(24))
    svg("wheel_rim", '<circle cx="256" cy="262" r="250" fill="#8A5A44" opacity="0.2"/>'
        '<circle cx="256" cy="256" r="250" fill="url(#rim)" stroke="#E3718F" stroke-width="6"/>'
        '<circle cx="256" cy="256" r="216" fill="#FFF4E8"/>' + bulbs,
        linear("rim", [("0", "#FFB3C6"), ("1", "#F38DA8")]))
    colours = ["#FFD6A5", "#CAFFBF", "#9BF6FF", "#BDB2FF", "#FFC6FF", "#FDFFB6"]
    # One face per piece count: segment i is centred i * (360 // n) degrees clockwise from the
    # top, as the wheel lays out its pieces (whole degrees; the last segment takes the rest).
    for n in range(2, 13):
        step = 360 // n
        segs = []
        for i in range(n):
            start = i * step - step / 2
            end = (i + 1) * step - step / 2 if i < n - 1 else 360 - step / 2
            a0, a1 = math.radians(start), math.radians(end)
            big = 1 if end - start > 180 else 0
            segs.append('<path d="M256 256 L%.1f %.1f A256 256 0 %d 1 %.1f %.1f Z" fill="%s"/>' % (
                256 + 256 * math.sin(a0), 256 - 256 * math.cos(a0), big,
                256 + 256 * math.sin(a1), 256 - 256 * math.cos(a1),
                colours[i % len(colours)] if not (n % 2 and i == n - 1 and n > 1 and i % len(colours) == 0) else colours[1]))
        svg("wheel_face_%d" % n, '<clipPath id="c"><circle cx="256" cy="256" r="256"/></clipPath>'
            '<g clip-path="url(#c)">' + "".join(segs) + '</g>'
            '<circle cx="256" cy="256" r="256" fill="url(#shine)"/>',
            radial("shine", [("0", "#FFFFFF", "0.5"), ("0.6", "#FFFFFF", "0.1"), ("1", "#FFFFFF", "0")], cx="40%", cy="35%"))
    svg("wheel_hub", '<circle cx="256" cy="264" r="200" fill="#8A5A44" opacity="0.25"/>'
        '<circle cx="256" cy="256" r="200" fill="url(#hub)" stroke="#E39C3A" stroke-width="20"/>'
        '<circle cx="210" cy="200" r="50" fill="#FFFFFF" opacity="0.5"/>'
        '<path d="M256 150 L282 222 L358 224 L298 270 L320 344 L256 300 L192 344 L214 270 L154 224 L230 222 Z" '
        'fill="#FFFFFF" opacity="0.9"/>',
        radial("hub", [("0", "#FFE58A", "1"), ("1", "#FFB347", "1")], cx="40%", cy="35%"))
    svg("wheel_pointer", '<path d="M256 500 L96 120 Q96 20 256 20 Q416 20 416 120 Z" fill="#8A5A44" opacity="0.25" transform="translate(0 10)"/>'
        '<path d="M256 490 L96 120 Q96 20 256 20 Q416 20 416 120 Z" fill="url(#ptr)" stroke="#D95757" stroke-width="16" stroke-linejoin="round"/>'
        '<circle cx="256" cy="130" r="50" fill="#FFFFFF" opacity="0.9"/>',
        linear("ptr", [("0", "#FF9E9E"), ("1", "#FF6B6B")]))


if __name__ == "__main__":
    glow()
    gems()
    coins()
    energy()
    piggy()
    wheel()
