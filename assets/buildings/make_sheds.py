#!/usr/bin/env python3
"""Writes the tool shed's pictures, one per upgrade level (tool_shed_0.svg ... tool_shed_9.svg).

The shed grows with its level: a bare plank hut first, then a painted door, a window with a flower
box, a chimney, a lean-to with tools, a weather vane and bunting, then flower beds, a wheelbarrow, ivy
and a lantern, a golden roof trim and at the top a flag with sparkles. Run it again after
changing the drawing; the SVG files are committed."""
from pathlib import Path

HERE = Path(__file__).resolve().parent
LEVELS = 10


def shed(level: int) -> str:
    wall = ["#C9A27A", "#E8B98A", "#F2C28E", "#F6C98F", "#FFD39A",
            "#FFD8A4", "#FFDCAE", "#FFE0B6", "#FFE4BE", "#FFE8C6"][level]
    roof = ["#8C6A52", "#C8615B", "#D9605F", "#E05A66", "#E85A74",
            "#E45C86", "#D8609A", "#C866AE", "#B46CC0", "#9C74D0"][level]
    parts = []
    add = parts.append
    add('<defs>'
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#DFF3FF"/><stop offset="1" stop-color="#F4FBEA"/></linearGradient>'
        f'<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{wall}"/>'
        '<stop offset="1" stop-color="#B98A62"/></linearGradient>'
        f'<linearGradient id="roof" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{roof}"/>'
        '<stop offset="1" stop-color="#7A4A44"/></linearGradient>'
        '</defs>')
    add('<circle cx="256" cy="256" r="250" fill="url(#sky)"/>')
    add('<ellipse cx="256" cy="430" rx="210" ry="46" fill="#9ED58A"/>')
    add('<ellipse cx="256" cy="422" rx="170" ry="30" fill="#B9E5A3"/>')
    if level >= 9:  # sparkles around the top shed
        for x, y, r in ((70, 150, 12), (440, 130, 10), (90, 330, 8), (460, 250, 9), (380, 70, 7)):
            add(f'<path d="M{x} {y-r*2} L{x+r*0.5:.0f} {y} L{x} {y+r*2} L{x-r*0.5:.0f} {y} Z" fill="#FFE27A"/>')
            add(f'<path d="M{x-r*2} {y} L{x} {y+r*0.5:.0f} L{x+r*2} {y} L{x} {y-r*0.5:.0f} Z" fill="#FFE27A"/>')
    if level >= 4:  # bunting across the front
        add('<path d="M120 210 Q256 260 392 210" stroke="#8C6A52" stroke-width="4" fill="none"/>')
        for i, colour in enumerate(["#FF8FB1", "#FFC56E", "#8CC4FF", "#7ED492", "#B48CFF"]):
            x = 150 + i * 52
            y = 224 + (12 if i in (1, 2, 3) else 4)
            add(f'<path d="M{x-16} {y-8} L{x+16} {y-8} L{x} {y+22} Z" fill="{colour}"/>')
    if level >= 3:  # lean-to with a rake and a spade
        add('<rect x="330" y="300" width="110" height="120" rx="10" fill="#C79B70"/>')
        add('<path d="M320 300 L450 300 L440 276 L330 276 Z" fill="url(#roof)"/>')
        add('<rect x="350" y="312" width="8" height="100" rx="4" fill="#8C6A52"/>')
        add('<rect x="336" y="312" width="36" height="10" rx="4" fill="#8A8F9C"/>')
        add('<rect x="400" y="322" width="8" height="90" rx="4" fill="#8C6A52"/>')
        add('<path d="M392 392 L416 392 L412 420 L396 420 Z" fill="#9AA3B2"/>')
    if level >= 2:  # chimney
        add('<rect x="296" y="120" width="34" height="70" rx="6" fill="#B0675A"/>')
        add('<circle cx="322" cy="104" r="14" fill="#FFFFFF" opacity="0.8"/>')
        add('<circle cx="338" cy="84" r="10" fill="#FFFFFF" opacity="0.6"/>')
    add('<rect x="120" y="230" width="220" height="190" rx="14" fill="url(#wall)"/>')
    for i in range(1, 5):  # planks
        add(f'<line x1="{120 + i * 44}" y1="236" x2="{120 + i * 44}" y2="414" stroke="#A8805C" stroke-width="3" opacity="0.6"/>')
    add('<path d="M96 244 L230 136 L364 244 Z" fill="url(#roof)"/>')
    add('<path d="M96 244 L230 136 L364 244" stroke="#6B4038" stroke-width="8" fill="none" stroke-linejoin="round"/>')
    door = "#8CC4FF" if level >= 1 else "#9C7656"
    add(f'<rect x="196" y="300" width="68" height="120" rx="10" fill="{door}"/>')
    add('<circle cx="252" cy="362" r="6" fill="#FFE27A"/>')
    if level >= 1:  # window with a flower box
        add('<rect x="136" y="280" width="48" height="48" rx="8" fill="#FFF8D6" stroke="#FFFFFF" stroke-width="6"/>')
        add('<line x1="160" y1="280" x2="160" y2="328" stroke="#FFFFFF" stroke-width="4"/>')
        add('<rect x="130" y="330" width="60" height="16" rx="5" fill="#C8615B"/>')
        for x, colour in ((140, "#FF8FB1"), (160, "#FFC56E"), (180, "#B48CFF")):
            add(f'<circle cx="{x}" cy="326" r="8" fill="{colour}"/>')
    if level >= 4:  # weather vane
        add('<line x1="230" y1="136" x2="230" y2="86" stroke="#6B4038" stroke-width="5"/>')
        add('<path d="M230 92 L262 100 L230 108 Z" fill="#FFC56E"/>')
    if level >= 5:  # flower beds along the front
        for x in (70, 112, 286, 470):
            add(f'<ellipse cx="{x}" cy="424" rx="22" ry="10" fill="#7FB86A"/>')
            for dx, colour in ((-10, "#FF8FB1"), (0, "#FFC56E"), (10, "#B48CFF")):
                add(f'<circle cx="{x + dx}" cy="414" r="7" fill="{colour}"/>')
    if level >= 6:  # a wheelbarrow by the door
        add('<path d="M20 380 L96 380 L86 410 L34 410 Z" fill="#8CC4FF" stroke="#5E8FC4" stroke-width="4"/>')
        add('<circle cx="46" cy="420" r="12" fill="#6B4038"/>')
        add('<line x1="96" y1="382" x2="116" y2="372" stroke="#8C6A52" stroke-width="6" stroke-linecap="round"/>')
        for x, colour in ((44, "#FF8FB1"), (62, "#7ED492"), (80, "#FFC56E")):
            add(f'<circle cx="{x}" cy="376" r="9" fill="{colour}"/>')
    if level >= 7:  # ivy up the wall and a lantern over the door
        for i, (x, y) in enumerate(((326, 410), (318, 384), (328, 360), (316, 336), (326, 312), (318, 290))):
            add(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="8" fill="{"#5FAE5A" if i % 2 else "#7ED492"}"/>')
        add('<line x1="230" y1="272" x2="230" y2="286" stroke="#6B4038" stroke-width="4"/>')
        add('<rect x="220" y="286" width="20" height="24" rx="5" fill="#FFE27A" stroke="#6B4038" stroke-width="3"/>')
    if level >= 8:  # a golden trim along the roof
        add('<path d="M96 244 L230 136 L364 244" stroke="#FFC93C" stroke-width="4" fill="none" stroke-linejoin="round"/>')
    if level >= 9:  # a flag on the lean-to
        add('<line x1="430" y1="276" x2="430" y2="206" stroke="#6B4038" stroke-width="5"/>')
        add('<path d="M432 208 L474 222 L432 236 Z" fill="#FF8FB1"/>')
    # level stars on the gable (smaller and closer once there are more than six)
    step, radius = (26, 9) if level <= 5 else (150 / level, 7)
    for i in range(level + 1):
        x = 230 + (i - level / 2) * step
        add(f'<circle cx="{x:.0f}" cy="206" r="{radius}" fill="#FFE27A" stroke="#E39C3A" stroke-width="3"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
            + "".join(parts) + "</svg>\n")


def main() -> None:
    for level in range(LEVELS):
        (HERE / f"tool_shed_{level}.svg").write_text(shed(level))


if __name__ == "__main__":
    main()
