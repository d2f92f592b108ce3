/*
 * Copies the first child at the start, then lends the children's sources in a ring, beginning with
 * the second child.
 */
#include "input/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace Vellmark {

void AudioSourcePool::Start() {
    for (int i = 0; i < kCopies; ++i) node().child(0).Instantiate(node());
}

AudioSource& AudioSourcePool::GetAudioSource() {
    index = (index + 1) % node().childCount();
    return node().child(index).Get<AudioSource>();
}

}  // namespace Vellmark
