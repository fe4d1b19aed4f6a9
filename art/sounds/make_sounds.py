"""Renders every recipe to an Ogg file under content/sounds/."""

import sys
from multiprocessing import Pool

from recipes import boosters, characters, hunters, interface, music, repairs, steps  # noqa: F401
from studio import catalogue, mastering


def make(path):
    clip = catalogue.CLIPS[path]
    mastering.encode(mastering.master(clip.render(), clip.kind), clip.kind, clip.file)


if __name__ == "__main__":
    wanted = sys.argv[1:] or [""]
    paths = [path for path in catalogue.CLIPS if any(word in path for word in wanted)]
    with Pool(2) as pool:
        pool.map(make, paths, chunksize=1)
    print(f"{len(paths)} sounds written")
