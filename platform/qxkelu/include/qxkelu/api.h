// Symbols of the object-model library stay visible to the libraries that link it, even
// when those are built with hidden visibility.
#pragma once

#define QXKELU_API __attribute__((visibility("default")))
