#!/usr/bin/python3
"""Track figures of a GPX file by independent implementations, as a CSV table.

    track_figures_peer.py FILE.gpx OUT.csv TRACK.json SEGMENTS.json

One row for the whole file ("track": all its track points, as Korvane loads a file as one
track) and one per segment that has points ("segment 1", ...), with the point count, the length
(pyproj's geodesics on WGS 84), the duration and the lowest and highest elevation (gpxpy). An
empty field is a figure without data.

Beside each figure stands Korvane's, from what "korvane-cli stats --json" printed for the file
(TRACK.json) and with --segments (SEGMENTS.json): column "korvane_" and the key. JSON that does
not parse, or objects without exactly the keys of the stats command, end the script with an
error.
"""
import csv
import json
import sys

import gpxpy
from pyproj import Geod


KEYS = ["name", "points", "segments", "length_m", "duration_s", "moving_time_s", "avg_speed_kmh",
        "moving_speed_kmh", "max_speed_kmh", "ascent_m", "descent_m", "min_elevation_m", "max_elevation_m"]
COMPARED = ["points", "length_m", "duration_s", "min_elevation_m", "max_elevation_m"]


def number(value):
    return "" if value is None else repr(float(value))


def korvane_entries(path):
    with open(path, encoding="utf-8") as stream:
        entries = json.load(stream)
    if not isinstance(entries, list):
        sys.exit(f"{path}: not a list")
    for entry in entries:
        if sorted(entry.keys()) != sorted(KEYS):
            sys.exit(f"{path}: keys {sorted(entry.keys())}, expected {sorted(KEYS)}")
    return entries


def main():
    source, target, track_json, segments_json = sys.argv[1:5]
    korvane = korvane_entries(track_json) + korvane_entries(segments_json)
    with open(source, encoding="utf-8") as stream:
        gpx = gpxpy.parse(stream)
    geod = Geod(ellps="WGS84")
    segments = [segment for track in gpx.tracks for segment in track.segments if segment.points]

    def length(segment):
        if len(segment.points) < 2:
            return 0.0
        return geod.line_length([p.longitude for p in segment.points], [p.latitude for p in segment.points])

    rows = []
    bounds = gpx.get_time_bounds()
    duration = None
    if bounds.start_time is not None and bounds.end_time is not None:
        duration = (bounds.end_time - bounds.start_time).total_seconds()
    extremes = gpx.get_elevation_extremes()
    rows.append(["track", gpx.get_track_points_no(), number(sum(length(s) for s in segments)),
                 number(duration), number(extremes.minimum), number(extremes.maximum)])
    for index, segment in enumerate(segments, start=1):
        timed = [p.time for p in segment.points if p.time is not None]
        extremes = segment.get_elevation_extremes()
        rows.append([f"segment {index}", segment.get_points_no(), number(length(segment)),
                     number(segment.get_duration() if timed else None), number(extremes.minimum),
                     number(extremes.maximum)])

    if len(korvane) != len(rows):
        sys.exit(f"Korvane gave {len(korvane)} tracks and segments, the peers {len(rows)}")
    for row, entry in zip(rows, korvane):
        row += [entry["name"], entry["segments"]] + [number(entry[key]) for key in COMPARED]

    with open(target, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow(["name", "points", "length_m", "duration_s", "min_elevation_m", "max_elevation_m",
                         "korvane_name", "korvane_segments"] + ["korvane_" + key for key in COMPARED])
        writer.writerows(rows)


if __name__ == "__main__":
    main()
