#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a QTI package with Python's own zip and XML readers and prints, as
JSON, the files it holds, what its manifest names, whether its section draws
one item, and each item: its ident, title, text and graded ranges (lower,
upper, score).

Usage: qti_items.py PACKAGE.zip
"""
import json
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

QTI = "{http://www.imsglobal.org/xsd/ims_qtiasiv1p2}"
CP = "{http://www.imsglobal.org/xsd/imscp_v1p1}"


def main(package):
    with zipfile.ZipFile(package) as archive:
        names = archive.namelist()
        manifest = ElementTree.fromstring(archive.read("imsmanifest.xml"))
        resource = manifest.find(f"{CP}resources/{CP}resource")
        assessment = ElementTree.fromstring(archive.read(resource.get("href")))
    section = assessment.find(f"{QTI}assessment/{QTI}section")
    items = []
    for item in section.iter(f"{QTI}item"):
        ranges = []
        for condition in item.iter(f"{QTI}respcondition"):
            ranges.append([
                float(condition.find(f".//{QTI}vargte").text),
                float(condition.find(f".//{QTI}varlte").text),
                int(condition.find(f"{QTI}setvar").text),
            ])
        items.append({
            "ident": item.get("ident"),
            "title": item.get("title"),
            "text": item.find(f".//{QTI}mattext").text,
            "ranges": ranges,
        })
    print(json.dumps({
        "files": names,
        "resource": {"type": resource.get("type"), "href": resource.get("href")},
        "draws": section.findtext(f".//{QTI}selection_number"),
        "title": assessment.find(f"{QTI}assessment").get("title"),
        "items": items,
    }))


if __name__ == "__main__":
    main(sys.argv[1])
