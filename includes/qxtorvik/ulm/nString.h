// Conversions between the host's UTF-8, the framework's UTF-16 wide strings and the Windows
// code pages. Every conversion reports into a legacy status record, does nothing when that
// record already holds an error, and never refuses ill-formed text: it becomes U+FFFD.
// Lengths are bytes (narrow) or 16-bit units (wide); none of 2^31 or more is converted.
#pragma once
#include "qxerr/tools/trazStatus_errStatus.h"
#include "qxtorvik/ulm/tNarrowString.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace nQXTORVIK
{
// The encoding selectors of wideToEncoding: 0 the active code page, 1-3 code page 1252,
// 4 code page 932, 5 code page 949, 6 code page 936; any other is refused.
uint16_t codePageOfEncoding(int32_t encoding);

// `out` becomes the UTF-16 form of the UTF-8 text (count 0: empty).
void utf8ToWide(const char* text, uint64_t count, nQXZRTS100::tString& out,
                qxerr::tLegacyStatus* status);

// `out` becomes the UTF-8 form of the wide text (count 0: empty).
void wideToUtf8(const char16_t* text, uint64_t count, tNarrowString& out,
                qxerr::tLegacyStatus* status);

// Converts into `target` (null: only measures) and returns the units written or needed.
// With `terminate` 1 the source ends at its first NUL within `count` and the target gets a
// terminating NUL.
uint64_t multiByteToWide(const char* text, uint64_t count, char16_t* target, uint64_t targetUnits,
                         uint16_t codePage, qxerr::tLegacyStatus* status, int32_t terminate);

// The same in the other direction; returns bytes.
uint64_t wideToMultiByte(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                         uint16_t codePage, qxerr::tLegacyStatus* status, int32_t terminate);

// wideToMultiByte to UTF-8 for a caller that measures (null target), sizes its own target and
// then converts into it: the measuring and the converting call report places of their own.
uint64_t wideToUtf8Units(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                         qxerr::tLegacyStatus* status);

// wideToMultiByte to the code page of an encoding selector.
uint64_t wideToEncoding(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                        int32_t encoding, qxerr::tLegacyStatus* status, int32_t terminate);

// `out` becomes the UTF-8 text in the active code page. Texts of up to 2048 UTF-16 units pass
// through the stack; longer ones through a scratch block of the platform allocator.
void utf8ToCodePage(const char* text, uint64_t count, tNarrowString& out,
                    qxerr::tLegacyStatus* status);
}
