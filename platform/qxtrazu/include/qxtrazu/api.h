// Symbols of the status library stay visible to the libraries that link it, even when those
// are built with hidden visibility.
#pragma once

#define QXTRAZU_API __attribute__((visibility("default")))
