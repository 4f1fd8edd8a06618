// Symbols of the acquisition framework stay visible to the libraries that link it, even when
// those are built with hidden visibility.
#pragma once

#define QXZRTFU_API __attribute__((visibility("default")))
