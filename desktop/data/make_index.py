#!/usr/bin/env python3
"""Writes the catalogue index stored in the desktop program.

The index lists the models the desktop knows, each with its topics and the
[key, name, kind] triple of every capability. This program carries one model,
so the index holds its entry alone; it is made from the model's own sources
(header, topics and one file per capability) so that names and topics never
drift apart. Run it again after a capability is added or renamed:

    python3 desktop/data/make_index.py
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
MODEL = HERE.parent.parent / "chemical-engineering" / "data"


def main():
    header = json.loads((MODEL / "shared" / "header.json").read_text(encoding="utf-8"))
    topics = json.loads((MODEL / "shared" / "topics.json").read_text(encoding="utf-8"))
    caps = {}  # key -> display name; every capability here is a procedure
    for path in sorted((MODEL / "capabilities").glob("*.json")):
        record = json.loads(path.read_text(encoding="utf-8"))
        caps[record["key"]] = record["procedure"]["name"]
    entry = {
        "id": header["id"],
        "display": header["display"],
        "field": header["field"],
        "summary": header["summary"],
        "version": header["version"],
        "topics": [
            {
                "name": topic["name"],
                "caps": [[key, caps[key], "procedure"] for key in topic["caps"]],
            }
            for topic in topics
        ],
    }
    text = json.dumps([entry], ensure_ascii=False, indent=1) + "\n"
    (HERE / "catalogue_index.json").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
