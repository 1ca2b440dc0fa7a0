#!/usr/bin/env python3
"""Draws the program's own 48 x 48 icons into program/ next to this script: the application icon
(an outline of three nodes on a blue tile) and the document icon of .med files (a page holding an
outline). The desktop shows them once an install has registered the file type.

Run again after changing a drawing.
"""
import os

from draw_icons import BLUE, GREEN, INK, PAPER, YELLOW, Canvas

SIZE = 48
TILE = (30, 90, 170, 255)
FOLD = (210, 215, 225, 255)


def outline(c, x, y, step):
    """Three rows of an outline: a root, a child and a grandchild, joined by branch lines."""
    colours = [YELLOW, GREEN, PAPER]
    for level, colour in enumerate(colours):
        top = y + level * step
        left = x + level * 6
        if level:
            c.line(left - 3, top - step + 5, left - 3, top + 2, INK)
            c.line(left - 3, top + 2, left - 1, top + 2, INK)
        c.box(left, top, left + 17 - level * 2, top + 4, colour)


def application():
    c = Canvas(SIZE)
    c.box(3, 3, 44, 44, TILE, INK)
    c.frame(4, 4, 43, 43, BLUE)
    outline(c, 9, 10, 11)
    return c


def document():
    c = Canvas(SIZE)
    c.box(8, 2, 39, 45, PAPER, INK)
    # the folded corner: the page's corner cut away, the fold drawn over it
    for y in range(2, 10):
        c.fill(y + 30, y, 39, y, (0, 0, 0, 0))
    c.box(31, 2, 39, 10, FOLD, INK)
    for y in range(3, 10):
        c.fill(y + 29, y, 39, y, (0, 0, 0, 0))
    c.line(31, 2, 39, 10, INK)
    outline(c, 12, 15, 10)
    return c


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "program")
    os.makedirs(folder, exist_ok=True)
    for name, draw in (("application", application), ("document", document)):
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(draw().png())
