"""Drawing helpers for the program's artwork.

Everything is drawn on a canvas SCALE times larger than the final image and
reduced once at the end, which gives smooth edges without depending on the
anti-aliasing of the individual drawing calls. Coordinates passed to the
helpers are in final pixels (floats allowed); a box (x0, y0, x1, y1) covers
x0 <= x < x1, so (0, 0, w, h) is the whole image.

Shapes are built as masks (8-bit "L" images) that can be combined, and then
painted with a solid colour or a gradient.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SCALE = 4
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LATIN_COND_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

_fonts = {}


def font(path, size):
    key = (path, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, size, index=0)
    return _fonts[key]


def rgba(c):
    return tuple(c) if len(c) == 4 else (c[0], c[1], c[2], 255)


def mix(a, b, t):
    """Colour between a and b; t = 0 gives a."""
    return tuple(round(x + (y - x) * t) for x, y in zip(rgba(a), rgba(b)))


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.size = (w * SCALE, h * SCALE)
        self.img = Image.new("RGBA", self.size, rgba(background))

    # ---- masks -------------------------------------------------------
    def blank(self, value=0):
        return Image.new("L", self.size, value)

    @staticmethod
    def _box(box):
        x0, y0, x1, y1 = box
        return [x0 * SCALE, y0 * SCALE, x1 * SCALE - 1, y1 * SCALE - 1]

    @staticmethod
    def _pts(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    def rect(self, box):
        m = self.blank()
        ImageDraw.Draw(m).rectangle(self._box(box), fill=255)
        return m

    def rrect(self, box, r):
        m = self.blank()
        ImageDraw.Draw(m).rounded_rectangle(self._box(box), r * SCALE, fill=255)
        return m

    def ellipse(self, box):
        m = self.blank()
        ImageDraw.Draw(m).ellipse(self._box(box), fill=255)
        return m

    def circle(self, cx, cy, r):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, r_out, r_in):
        return sub(self.circle(cx, cy, r_out), self.circle(cx, cy, r_in))

    def rrect_ring(self, box, r, width):
        x0, y0, x1, y1 = box
        inner = (x0 + width, y0 + width, x1 - width, y1 - width)
        return sub(self.rrect(box, r), self.rrect(inner, max(0, r - width)))

    def poly(self, points):
        m = self.blank()
        ImageDraw.Draw(m).polygon(self._pts(points), fill=255)
        return m

    def line(self, points, width, caps=True):
        m = self.blank()
        d = ImageDraw.Draw(m)
        d.line(self._pts(points), fill=255, width=max(1, round(width * SCALE)), joint="curve")
        if caps:
            r = width * SCALE / 2
            for x, y in self._pts([points[0], points[-1]]):
                d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return m

    def arc(self, box, start, end, width):
        """Arc of the ellipse in box, angles in degrees clockwise from 3 o'clock."""
        m = self.blank()
        ImageDraw.Draw(m).arc(self._box(box), start, end, fill=255,
                              width=max(1, round(width * SCALE)))
        return m

    def pie(self, box, start, end):
        m = self.blank()
        ImageDraw.Draw(m).pieslice(self._box(box), start, end, fill=255)
        return m

    def text(self, xy, s, size, path=CJK_FONT, bold=0.0, anchor="mm"):
        """Text mask; bold thickens the strokes by that many final pixels."""
        m = self.blank()
        x, y = xy
        ImageDraw.Draw(m).text((x * SCALE, y * SCALE), s, fill=255,
                               font=font(path, round(size * SCALE)), anchor=anchor,
                               stroke_width=round(bold * SCALE), stroke_fill=255)
        return m

    @staticmethod
    def text_width(s, size, path=CJK_FONT, bold=0.0):
        f = font(path, round(size * SCALE))
        x0, _, x1, _ = f.getbbox(s, stroke_width=round(bold * SCALE))
        return (x1 - x0) / SCALE

    # ---- mask operations ----------------------------------------------
    def shift(self, m, dx, dy):
        out = self.blank()
        out.paste(m, (round(dx * SCALE), round(dy * SCALE)))
        return out

    @staticmethod
    def blur(m, r):
        return m.filter(ImageFilter.GaussianBlur(r * SCALE))

    @staticmethod
    def grow(m, px):
        n = 2 * round(px * SCALE) + 1
        return m.filter(ImageFilter.MaxFilter(n)) if n > 1 else m

    @staticmethod
    def shrink(m, px):
        n = 2 * round(px * SCALE) + 1
        return m.filter(ImageFilter.MinFilter(n)) if n > 1 else m

    # ---- paints ---------------------------------------------------------
    def solid(self, c):
        return Image.new("RGBA", self.size, rgba(c))

    def vgrad(self, y0, y1, c0, c1):
        """Vertical gradient: c0 at y0, c1 at y1, flat beyond."""
        H = self.size[1]
        a, b = round(y0 * SCALE), round(y1 * SCALE)
        col = Image.new("L", (1, H), 0)
        if b < H:
            col.paste(255, (0, max(0, b), 1, H))
        if b > a:
            g = Image.linear_gradient("L").resize((1, b - a), Image.BILINEAR)
            col.paste(g, (0, a))
        m = col.resize(self.size, Image.NEAREST)
        return Image.composite(self.solid(c1), self.solid(c0), m)

    def hgrad(self, x0, x1, c0, c1):
        W = self.size[0]
        a, b = round(x0 * SCALE), round(x1 * SCALE)
        row = Image.new("L", (W, 1), 0)
        if b < W:
            row.paste(255, (max(0, b), 0, W, 1))
        if b > a:
            g = Image.linear_gradient("L").transpose(Image.TRANSPOSE).resize(
                (b - a, 1), Image.BILINEAR)
            row.paste(g, (a, 0))
        m = row.resize(self.size, Image.NEAREST)
        return Image.composite(self.solid(c1), self.solid(c0), m)

    def rgrad(self, cx, cy, r, c0, c1):
        """Radial gradient: c0 at the centre, c1 at radius r and beyond."""
        d = max(2, round(2 * r * SCALE))
        g = Image.radial_gradient("L").point(lambda v: min(255, round(v * 1.4088)))
        g = g.resize((d, d), Image.BILINEAR)
        m = self.blank(255)
        m.paste(g, (round(cx * SCALE) - d // 2, round(cy * SCALE) - d // 2))
        return Image.composite(self.solid(c1), self.solid(c0), m)

    # ---- painting -------------------------------------------------------
    def fill(self, mask, paint, opacity=1.0):
        """Paint (a colour or a paint image) through mask onto the canvas."""
        layer = paint.copy() if isinstance(paint, Image.Image) else self.solid(paint)
        a = ImageChops.multiply(layer.getchannel("A"), mask)
        if opacity < 1.0:
            a = a.point(lambda v: round(v * opacity))
        layer.putalpha(a)
        self.img.alpha_composite(layer)

    def shadow(self, mask, dx=0.0, dy=1.5, r=1.6, opacity=0.55, color=(0, 0, 0)):
        self.fill(self.blur(self.shift(mask, dx, dy), r), color, opacity)

    def glow(self, mask, r, color, opacity=1.0):
        self.fill(self.blur(mask, r), color, opacity)

    def gloss(self, mask, box, strength=0.55, reach=0.55):
        """Soft white highlight over the upper part of a shape."""
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        hl = self.ellipse((x0 - w * 0.15, y0 - h * 0.9, x1 + w * 0.15, y0 + h * reach))
        hl = multiply(hl, self.shrink(mask, 0.6))
        paint = self.vgrad(y0, y0 + h * reach, (255, 255, 255, round(255 * strength)),
                           (255, 255, 255, 0))
        self.fill(hl, paint)

    def cut(self, mask):
        """Keep the canvas only inside mask (alpha multiplied)."""
        self.img.putalpha(ImageChops.multiply(self.img.getchannel("A"), mask))

    def paste_image(self, other, x, y):
        """Composite another finished canvas (at working scale) at (x, y)."""
        self.img.alpha_composite(other.img, (round(x * SCALE), round(y * SCALE)))

    def result(self):
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return small.convert("RGBA")


# ---- free mask operations ---------------------------------------------
def union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def multiply(a, b):
    return ImageChops.multiply(a, b)


def sub(a, b):
    return ImageChops.subtract(a, b)
