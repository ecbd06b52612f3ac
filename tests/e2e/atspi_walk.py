"""Walks the accessible objects under one, as a screen reader does over AT-SPI."""


def walk(accessible):
    """The object itself, then every object under it, depth first, leaving out
    children that are gone before they could be read."""
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)
