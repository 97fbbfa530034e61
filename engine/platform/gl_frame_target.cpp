/*
 * Keeps the offscreen framebuffers for the scene and copies the finished picture to the window.
 * Prepare comes first and rebuilds the buffers only on a difference; Bind then directs drawing to
 * the multisampled framebuffer if there is one, else to the plain one; Present resolves and
 * copies. The GL context must be current for these calls and for the destructor.
 */
#include "engine/platform/gl_frame_target.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

// Tests whichever framebuffer is bound at the moment, so it must run before the binding changes.
bool Complete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
        return true;
    log::Error(std::string("Framebuffer incomplete (") + what + "): " + std::to_string(status));
    return false;
}

}  // namespace

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    if (multisampled_)
        glDeleteFramebuffers(1, &multisampled_);
    if (resolved_)
        glDeleteFramebuffers(1, &resolved_);
    for (GLuint buffer : {ms_color_, ms_depth_, color_, depth_})
        if (buffer)
            glDeleteRenderbuffers(1, &buffer);
    // Zero names mark the buffers as gone: a second Release deletes nothing, and Bind and Present
    // read a zero multisampled_ as no anti-aliasing.
    multisampled_ = ms_color_ = ms_depth_ = resolved_ = color_ = depth_ = 0;
}

int FrameTarget::SupportedSamples(int requested) {
    // Drivers round an unsupported count up (llvmpipe makes 2 into 4, at twice the cost), so
    // take the largest count the colour format offers that is not above the request.
    if (requested < 2)
        return 0;
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<GLint> offered(static_cast<size_t>(std::max(count, 0)));
    if (!offered.empty())
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, offered.data());
    // With 2, 4 and 8 offered, a request for 6 gives 4. With only 4 and 8 offered, a request for 2
    // gives 0, which means no multisampling.
    int best = 0;
    for (GLint n : offered)
        if (n <= requested && n > best)
            best = n;
    return best >= 2 ? best : 0;
}

bool FrameTarget::Prepare(int width, int height, int samples) {
    // The driver is asked only when the request changes. The test below compares supported counts,
    // so going from 4 to 6 rebuilds nothing if both come out as 4.
    if (samples != requested_) {
        requested_ = samples;
        supported_ = SupportedSamples(samples);
    }
    samples = supported_;
    if (width == width_ && height == height_ && samples == samples_ && resolved_)
        return true;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;

    // A count of 0 gives ordinary single-sample storage, so this helper serves both framebuffers.
    auto storage = [&](GLuint& buffer, GLenum format, int count) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
    };
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    storage(color_, GL_RGBA8, 0);
    storage(depth_, GL_DEPTH_COMPONENT24, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = Complete("scene");
    if (samples_ > 0) {
        glGenFramebuffers(1, &multisampled_);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
        storage(ms_color_, GL_RGBA8, samples_);
        storage(ms_depth_, GL_DEPTH_COMPONENT24, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, ms_color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, ms_depth_);
        // Complete stands before ok so that it still runs, and logs, when the plain framebuffer
        // has already failed.
        ok = Complete("multisampled") && ok;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_ : resolved_);
}

void FrameTarget::Present(int width, int height) const {
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // OpenGL requires equal rectangles when it resolves samples, so any stretching waits for
        // the second copy.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes need no filtering; a 960 x 540 scene on a 1920 x 1080 window is stretched with
    // linear filtering.
    bool same = width == width_ && height == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
