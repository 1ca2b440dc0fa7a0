#!/usr/bin/env python3
"""Draws the context menu's 16 x 16 icons as PNG files next to this script.

Each icon is a few simple shapes on a transparent canvas; run again after changing a drawing.
"""
import os
import struct
import zlib

SIZE = 16
INK = (40, 40, 48, 255)
PAPER = (250, 250, 250, 255)
BLUE = (40, 110, 200, 255)
GREEN = (40, 150, 60, 255)
RED = (200, 40, 40, 255)
YELLOW = (235, 190, 60, 255)
GREY = (150, 150, 160, 255)


class Canvas:
    def __init__(self, size=SIZE):
        self.size = size
        self.pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def dot(self, x, y, colour):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, colour)
            self.dot(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, colour)
            self.dot(x1, y, colour)

    def box(self, x0, y0, x1, y1, inside, edge=INK):
        self.fill(x0, y0, x1, y1, inside)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def ring(self, cx, cy, r, colour, inside=None):
        for y in range(self.size):
            for x in range(self.size):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if inside and d < r - 0.5:
                    self.dot(x, y, inside)
                elif abs(d - r) < 0.6:
                    self.dot(x, y, colour)

    def plus(self, cx, cy, colour, arm=2):
        self.fill(cx - arm, cy, cx + arm, cy, colour)
        self.fill(cx, cy - arm, cx, cy + arm, colour)

    def minus(self, cx, cy, colour, arm=2):
        self.fill(cx - arm, cy, cx + arm, cy, colour)

    def cross(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1, y1, colour)
        self.line(x0, y1, x1, y0, colour)

    def png(self):
        rows = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in self.pixels)
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def node(c, y, colour=PAPER):
    c.box(4, y, 13, y + 3, colour)


def page(c):
    c.box(3, 1, 12, 14, PAPER)
    c.fill(11, 1, 12, 2, (0, 0, 0, 0))
    c.line(10, 1, 12, 3, INK)


def folder(c, open_=False):
    c.box(1, 3, 6, 5, YELLOW)
    c.box(1, 5, 14, 13, YELLOW)
    if open_:
        c.box(3, 8, 15, 13, (250, 215, 110, 255))


def calendar(c):
    c.box(2, 3, 13, 14, PAPER)
    c.fill(2, 3, 13, 5, RED)
    c.frame(2, 3, 13, 14, INK)
    for x in (5, 8, 11):
        for y in (8, 11):
            c.dot(x, y, INK)


def letter_a(c, x, colour=INK):
    c.line(x, 13, x + 3, 3, colour)
    c.line(x + 3, 3, x + 6, 13, colour)
    c.fill(x + 1, 9, x + 5, 9, colour)


def draw(name):
    c = Canvas()
    if name == "InsertAbove1":
        node(c, 9, GREY)
        c.plus(8, 4, GREEN)
    elif name == "InsertInside1":
        node(c, 2, GREY)
        c.line(5, 6, 5, 11, INK)
        c.line(5, 11, 8, 11, INK)
        c.plus(12, 11, GREEN)
    elif name == "InsertBelow1":
        node(c, 2, GREY)
        c.plus(8, 11, GREEN)
    elif name == "File1":
        folder(c)
    elif name == "New1":
        page(c)
        c.plus(8, 9, GREEN)
    elif name == "Open1":
        folder(c, open_=True)
    elif name == "Save1":
        c.box(2, 2, 13, 13, BLUE)
        c.box(4, 2, 11, 6, PAPER)
        c.box(5, 9, 10, 13, GREY)
    elif name == "SaveAs1":
        c.box(1, 1, 11, 11, BLUE)
        c.box(3, 1, 9, 4, PAPER)
        c.line(8, 14, 14, 8, INK)
        c.dot(7, 15, INK)
    elif name == "AboutNodrix1":
        c.ring(7.5, 7.5, 6.5, BLUE, PAPER)
        c.fill(7, 4, 8, 5, BLUE)
        c.fill(7, 7, 8, 11, BLUE)
    elif name == "InstallNodrix1":
        c.box(2, 8, 13, 14, YELLOW)
        c.fill(7, 1, 8, 6, GREEN)
        c.line(4, 4, 7, 7, GREEN)
        c.line(11, 4, 8, 7, GREEN)
    elif name == "Exit1":
        c.box(3, 1, 10, 14, GREY)
        c.dot(8, 8, INK)
        c.line(11, 8, 15, 8, RED)
        c.line(13, 6, 15, 8, RED)
        c.line(13, 10, 15, 8, RED)
    elif name == "Rename1":
        c.box(1, 9, 10, 14, PAPER)
        c.line(4, 8, 12, 0, INK)
        c.line(5, 9, 13, 1, YELLOW)
        c.line(6, 10, 14, 2, INK)
    elif name == "Delete1":
        c.cross(3, 3, 12, 12, RED)
        c.cross(4, 3, 13, 12, RED)
    elif name == "WithSelected1":
        node(c, 2, BLUE)
        node(c, 8, GREY)
        c.line(2, 4, 2, 10, INK)
    elif name == "ExpandNodes1":
        c.box(3, 3, 12, 12, PAPER)
        c.plus(7, 7, INK, 3)
    elif name == "CollapseNodes1":
        c.box(3, 3, 12, 12, PAPER)
        c.minus(7, 7, INK, 3)
    elif name == "SearchOnline1":
        c.ring(6, 6, 4, INK, PAPER)
        c.line(9, 9, 14, 14, INK)
        c.line(10, 9, 14, 13, INK)
    elif name == "OpenURL1":
        c.ring(7.5, 7.5, 6.5, BLUE, (200, 225, 250, 255))
        c.line(1, 7, 14, 7, BLUE)
        c.line(7, 1, 7, 14, BLUE)
        c.ring(7.5, 7.5, 3.2, BLUE)
    elif name == "MakeDateStamp1":
        calendar(c)
        c.plus(12, 12, GREEN)
    elif name == "RemoveDateStamp1":
        calendar(c)
        c.cross(10, 10, 14, 14, RED)
    elif name == "Appearance1":
        c.ring(7.5, 7.5, 6.5, INK, PAPER)
        for x, y, colour in ((5, 5, RED), (10, 5, GREEN), (5, 10, BLUE), (10, 10, YELLOW)):
            c.fill(x - 1, y - 1, x, y, colour)
    elif name == "FontsColors1":
        letter_a(c, 1)
        c.box(10, 8, 14, 13, RED)
    elif name == "extsize1":
        letter_a(c, 0)
        c.plus(12, 4, GREEN)
    elif name == "extsize2":
        letter_a(c, 0)
        c.minus(12, 4, RED)
    elif name == "OnTop1":
        c.box(1, 6, 9, 14, GREY)
        c.box(5, 1, 14, 9, BLUE)
    elif name == "FullScreen1":
        for x0, y0, dx, dy in ((1, 1, 1, 1), (14, 1, -1, 1), (1, 14, 1, -1), (14, 14, -1, -1)):
            c.line(x0, y0, x0 + 4 * dx, y0, INK)
            c.line(x0, y0, x0, y0 + 4 * dy, INK)
    else:
        raise KeyError(name)
    return c


NAMES = ["InsertAbove1", "InsertInside1", "InsertBelow1", "File1", "New1", "Open1", "Save1", "SaveAs1",
         "AboutNodrix1", "InstallNodrix1", "Exit1", "Rename1", "Delete1", "WithSelected1", "ExpandNodes1",
         "CollapseNodes1", "SearchOnline1", "OpenURL1", "MakeDateStamp1", "RemoveDateStamp1", "Appearance1",
         "FontsColors1", "extsize1", "extsize2", "OnTop1", "FullScreen1"]

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name in NAMES:
        with open(os.path.join(here, name + ".png"), "wb") as out:
            out.write(draw(name).png())
