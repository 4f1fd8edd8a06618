// The one instantiation of the waveform attribute sinks' interface: its operator delete lives
// here, in the framework, for every library that implements a sink.
#include "qxzrtfu/dataTransfer/streamAttributes.h"

namespace nQXROSK200
{
template <class Tag>
void* iMultiChannelStreamAttributesT<Tag>::operator new(std::size_t size)
{
    return ::operator new(size);
}

template <class Tag>
void iMultiChannelStreamAttributesT<Tag>::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

template class iMultiChannelStreamAttributesT<tMultibyteTexts>;
template class iMultiChannelStreamAttributesT<tUtf8Texts>;
}
