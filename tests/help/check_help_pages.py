#!/usr/bin/env python3
"""The help pages hang together: every link and picture of every page
resolves (files and #anchors), every page is reached from the contents, and
every picture in the images folder is shown by a page.
usage: check_help_pages.py HELP_FOLDER"""
import html.parser
import pathlib
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.images, self.ids = [], [], set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "img":
            self.images.append(attrs.get("src", ""))


def main(folder):
    folder = pathlib.Path(folder)
    pages = {}
    for path in sorted(folder.glob("*.html")):
        page = Page()
        page.feed(path.read_text(encoding="utf-8"))
        pages[path.name] = page
    faults = []
    for name, page in pages.items():
        for link in page.links:
            parsed = urllib.parse.urlparse(link)
            if parsed.scheme in ("http", "https", "mailto"):
                continue
            target = urllib.parse.unquote(parsed.path) or name
            if target not in pages:
                faults.append(f"{name}: the link {link} names no page")
            elif parsed.fragment and parsed.fragment not in pages[target].ids:
                faults.append(f"{name}: the link {link} names no place on {target}")
        for image in page.images:
            if not (folder / urllib.parse.unquote(image)).is_file():
                faults.append(f"{name}: the picture {image} is missing")
    # Every page is reached from the contents.
    reached, todo = set(), ["index.html"]
    while todo:
        name = todo.pop()
        if name in reached or name not in pages:
            continue
        reached.add(name)
        todo += [urllib.parse.urlparse(l).path for l in pages[name].links]
    faults += [f"{name} is not reached from the contents" for name in pages if name not in reached]
    shown = {urllib.parse.unquote(i) for p in pages.values() for i in p.images}
    for picture in sorted((folder / "images").glob("*.png")):
        if f"images/{picture.name}" not in shown:
            faults.append(f"images/{picture.name} is shown by no page")
    for fault in faults:
        print(fault)
    print(f"{len(pages)} pages, {len(shown)} pictures, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
