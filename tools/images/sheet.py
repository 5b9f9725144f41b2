"""Contact sheet of the artwork: every image at its own size, the icon sizes,
and mock-ups of the main window showing the pictures where the window puts
them (each picture cut to its button, as the window draws it)."""

from PIL import Image, ImageDraw, ImageFont

from canvas import CJK_FONT, LATIN_BOLD

LABEL = ImageFont.truetype(LATIN_BOLD, 11)
CAPTION = ImageFont.truetype(CJK_FONT, 14, index=0)

# (file, left, top, width, height) of the picture buttons inside each page
PAGES = {
    "office": [
        ("office-work-plans.png", 54, 41, 136, 107), ("office-work-summaries.png", 265, 41, 128, 107),
        ("office-work-rules.png", 456, 48, 135, 107), ("office-courseware.png", 667, 49, 136, 104),
        ("office-incoming-register.png", 52, 197, 133, 115),
        ("office-special-tasks.png", 261, 199, 141, 115),
        ("office-archive-ledgers.png", 453, 200, 135, 104),
        ("office-common-folders.png", 667, 202, 144, 112)],
    "internet": [
        ("net-office-system.png", 39, 72, 139, 105), ("net-national-report.png", 196, 71, 140, 107),
        ("net-provincial-report.png", 356, 70, 140, 114),
        ("net-electronic-archive.png", 515, 78, 140, 107),
        ("net-archive-management.png", 678, 81, 135, 111),
        ("net-info-sharing.png", 39, 215, 140, 109), ("net-case-handling.png", 200, 216, 136, 112),
        ("net-big-data.png", 357, 213, 143, 114), ("net-office-site.png", 517, 218, 136, 112),
        ("net-dashboard.png", 679, 219, 136, 110)],
    "leisure": [
        ("leisure-dingtalk.png", 72, 108, 136, 112), ("leisure-wechat.png", 272, 112, 136, 104),
        ("leisure-tim.png", 466, 113, 136, 112), ("leisure-music.png", 653, 114, 144, 112),
        ("leisure-movie-button.png", 80, 236, 128, 128),
        ("leisure-film-strip.png", 225, 258, 408, 82), ("leisure-game.png", 664, 260, 112, 80)],
}
PAGE_ORIGIN = {"office": (9, 13), "internet": (19, 7), "leisure": (8, 12)}
PAGE_SIZE = {"office": (855, 379), "internet": (860, 376), "leisure": (856, 376)}

# (file, left, top, width, height) of the pictures on the window itself
FRAME = [
    ("main-emblem.png", 377, 8, 96, 81), ("search-button.png", 968, 106, 168, 51),
    ("zone-office.png", 32, 200, 216, 64), ("zone-internet.png", 28, 288, 216, 64),
    ("zone-leisure.png", 31, 378, 216, 64), ("lock-badge.png", 1192, 120, 104, 96),
    ("officers-photo.png", 1146, 417, 176, 160)]


def button(target, img, x, y, w, h):
    """Draw img as the window draws a picture button: black fill, cut, not scaled."""
    cell = Image.new("RGBA", (w, h), (0, 0, 0, 255))
    cell.alpha_composite(img.convert("RGBA").crop((0, 0, min(w, img.width), min(h, img.height))))
    target.paste(cell, (x, y))


def window(images, page):
    win = Image.new("RGBA", (1345, 654), (0, 0, 0, 255))
    d = ImageDraw.Draw(win)
    face = (240, 240, 240)
    d.rectangle((16, 94, 1327, 101), fill=face)
    d.rectangle((16, 576, 1327, 583), fill=face)
    d.text((712, 56), "Tolvane卫监信息化办公索引平台", font=ImageFont.truetype(CJK_FONT, 35, index=0),
           fill=(255, 255, 255), anchor="mm")
    d.rectangle((328, 112, 967, 151), fill=(255, 255, 255), outline=(120, 120, 120))
    d.rectangle((888, 112, 959, 131), fill=(255, 255, 255), outline=(120, 120, 120))
    for f, x, y, w, h in FRAME:
        button(win, images[f], x, y, w, h)
    # the tab control and the page container
    tab = Image.new("RGBA", (872, 408), (0, 0, 0, 255))
    ox, oy = PAGE_ORIGIN[page]
    pw, ph = PAGE_SIZE[page]
    cont = Image.new("RGBA", (pw, ph), (0, 0, 0, 255))
    bg = images["page-background.png"].convert("RGBA").crop((0, 0, pw, ph))
    cont.alpha_composite(bg)
    cd = ImageDraw.Draw(cont)
    if page == "internet":
        cd.rectangle((188, 19, 667, 50), fill=(226, 226, 232), outline=(150, 150, 160))
        cd.text((428, 35), "§Tolvane县卫生监督大数据展示平台§", font=CAPTION, fill=(0, 0, 0), anchor="mm")
    if page == "leisure":
        cd.rectangle((88, 44, 671, 83), fill=(255, 255, 255), outline=(120, 120, 120))
        cd.rectangle((672, 44, 775, 84), fill=(226, 226, 232), outline=(150, 150, 160))
        cd.text((724, 64), "搜电影", font=CAPTION, fill=(0, 0, 0), anchor="mm")
    for f, x, y, w, h in PAGES[page]:
        button(cont, images[f], x, y, w, h)
    tab.paste(cont.crop((0, 0, min(pw, 872 - ox), min(ph, 408 - oy))), (ox, oy))
    win.paste(tab, (280, 160))
    return win


def checker(w, h, n=8):
    img = Image.new("RGBA", (w, h), (200, 200, 200, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, n):
        for x in range(0, w, n):
            if (x // n + y // n) % 2:
                d.rectangle((x, y, x + n - 1, y + n - 1), fill=(232, 232, 232, 255))
    return img


def write_sheet(path, drawn, icons):
    images = dict(drawn)
    pad = 12
    width = 1345
    # grid of every image over a checker board, with its name under it
    rows, x, y, row_h = [], pad, pad, 0
    placed = []
    for f, img in drawn + [("program.ico %d" % i.width, i) for i in icons]:
        w, h = img.size
        if x + w + pad > width:
            x, y = pad, y + row_h + 18 + pad
            row_h = 0
        placed.append((f, img, x, y))
        x += max(w, 90) + pad
        row_h = max(row_h, h)
    grid_h = y + row_h + 18 + pad
    mocks = [window(images, p) for p in ("office", "internet", "leisure")]
    sheet = Image.new("RGBA", (width, grid_h + sum(m.height + pad for m in mocks)),
                      (90, 90, 96, 255))
    d = ImageDraw.Draw(sheet)
    for f, img, x, y in placed:
        if img.mode == "RGBA":
            sheet.paste(checker(*img.size), (x, y))
            sheet.alpha_composite(img, (x, y))
        else:
            sheet.paste(img, (x, y))
        d.text((x, y + img.height + 3), f, font=LABEL, fill=(255, 255, 255))
    y = grid_h
    for m in mocks:
        sheet.paste(m, (0, y))
        y += m.height + pad
    sheet.convert("RGB").save(path)
