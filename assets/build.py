#!/usr/bin/python3
"""Builds the game's pictures, fonts, sounds and downloadable packs. See docs/art.md."""

import argparse
import fcntl
import hashlib
import json
import os
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent


def sources_digest() -> str:
    digest = hashlib.sha256()
    for path in sorted(SOURCES.rglob("*")):
        if path.is_file() and path.suffix != ".pyc":
            digest.update(path.relative_to(SOURCES).as_posix().encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def main() -> int:
    build_root = SOURCES.parent / "build"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--resources", type=Path, default=build_root / "resources")
    parser.add_argument("--server-files", type=Path, default=build_root / "server-files")
    parser.add_argument("--state", type=Path, default=build_root / "asset-state")
    options = parser.parse_args()
    roots = {"app": options.resources, "server": options.server_files}

    options.state.mkdir(parents=True, exist_ok=True)
    with open(options.state / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        record = options.state / "built.json"
        last = json.loads(record.read_text()) if record.exists() else {"sources": "", "files": {}}
        sources = sources_digest()
        installed = {file: key for file, key in last["files"].items() if Path(file).exists()}
        if sources == last["sources"] and installed == last["files"]:
            return 0

        # Imported late: loading the drawing libraries takes longer than the whole check above.
        from builder import AssetError, pipeline

        shared_cache = os.environ.get("MERROWDALE_ASSET_CACHE")
        cache = Path(shared_cache) if shared_cache else options.state / "cache"
        try:
            files = pipeline.build(roots, cache, installed, prune=not shared_cache)
        except AssetError as error:
            print(f"assets: error: {error}", file=sys.stderr)
            return 1
        draft = record.with_suffix(".new")
        draft.write_text(json.dumps({"sources": sources, "files": files}, indent=0))
        draft.replace(record)
    return 0


if __name__ == "__main__":
    sys.exit(main())
