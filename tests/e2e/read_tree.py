#!/usr/bin/python3
"""Reads the running program's accessibility tree through AT-SPI, as a
screen reader does.

  read_tree.py dump      every object: role, name, description, extents
  read_tree.py summary   the lines the end-to-end test checks:
      window ROLE NAME
      label NAME                     for each label of the main window
      described NAME: DESCRIPTION    for each label with a description
      button NAME                    for each push button
      table HEADER...                for each table, with its column headers
      cell NAME                      for each focusable table cell
      menu NAME                      for each menu item
      radio NAME                     for each radio item of a menu
"""
import sys
import time

import pyatspi


def find_application(name, tries=100):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"no application {name!r} on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def extents(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return "-"
    return f"{box.x},{box.y} {box.width}x{box.height}"


def main():
    app = find_application("Sovaki")
    if sys.argv[1] == "dump":
        for node, depth in walk(app):
            print(f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
                  f" {node.description!r} {extents(node)}")
        return
    for node, _ in walk(app):
        role = node.getRole()
        if role in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
            print(f"window {node.getRoleName()} {node.name}")
        elif role == pyatspi.ROLE_LABEL:
            print(f"label {node.name}")
            if node.description:
                print(f"described {node.name}: {node.description}")
        elif role == pyatspi.ROLE_PUSH_BUTTON:
            print(f"button {node.name}")
        elif role == pyatspi.ROLE_MENU_ITEM:
            print(f"menu {node.name}")
        elif role == pyatspi.ROLE_RADIO_BUTTON \
                and node.parent.getRole() == pyatspi.ROLE_POPUP_MENU:
            print(f"radio {node.name}")
        elif role == pyatspi.ROLE_TABLE:
            table = node.queryTable()
            headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
            print("table " + " ".join(headers))
        elif role == pyatspi.ROLE_TABLE_CELL \
                and node.getState().contains(pyatspi.STATE_FOCUSABLE):
            print(f"cell {node.name}")


if __name__ == "__main__":
    main()
