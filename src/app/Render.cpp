// The render pass: composes the result in the output buffer whenever that is stale.
#include "src/app/ofApp.h"

#include "kit/core/Strings.h"
#include "kit/graphics/Drawing.h"
#include "kit/graphics/Gl.h"

#include <iostream>

namespace {

/// One level edge of a quad: its row in the output and the source row that it shows.
struct Edge {
    float y = 0;
    float v = 0;
};

void emitVertex(int x, int u, Edge edge) {
    glTexCoord2f(static_cast<float>(u), edge.v);
    glVertex2f(static_cast<float>(x), edge.y);
}

void emitUpperEdge(const UVrect& rect, Edge edge) {
    emitVertex(rect.x, rect.u, edge);
    emitVertex(rect.x + rect.width, rect.u + rect.texWidth, edge);
}

void emitLowerEdge(const UVrect& rect, Edge edge) {
    emitVertex(rect.x + rect.width, rect.u + rect.texWidth, edge);
    emitVertex(rect.x, rect.u, edge);
}

Edge upperEdgeOf(const UVrect& rect) {
    return {static_cast<float>(rect.y), static_cast<float>(rect.v)};
}

template <typename Emit>
void drawQuads(ofTexture& texture, GLint filter, Emit emit) {
    ofSetColor({255, 255, 255});
    texture.setTextureFilter(filter);
    texture.bind();
    glBegin(GL_QUADS);
    emit();
    glEnd();
    texture.unbind();
}

} // namespace

void ofApp::update() {
    if (!needsRender || !imageLoaded) {
        return;
    }
    needsRender = false;
    glErrorsBeforeRender = ofCountStrayGlErrors();
    if (effect != EFFECT_DIVIDER) {
        renderStrips();
    } else if (currentDivider != nullptr) {
        renderDivider();
    } else {
        std::cerr << "How did you reach this code????" << std::endl;
        return;
    }
    sizeText = "original size: " + ofSizeToString(imageSize.width, imageSize.height) +
               "\noutput size: " + ofSizeToString(imageSize.width, outputHeight()) + "\n";
}

void ofApp::renderStrips() {
    const int width = imageSize.width;
    const int top = cutBand.top();
    const int rowsBelow = imageSize.height - cutBand.bottom();
    topRect = {0, 0, width, top, 0, 0, width, top};
    seamRect = {0, top, width, seamBand.height(), 0, top, width, cutBand.height()};
    bottomRect = {0, top + seamBand.height(), width, rowsBelow,
                  0, cutBand.bottom(),        width, rowsBelow};

    // Blending would multiply a translucent pixel by its own alpha; kept rows must stay exact.
    const ofScopedOverwrite unblended;
    outputFbo->begin();
    ofClear({0, 0, 0, 0});
    if (effect == EFFECT_THREEDOTS) {
        effectThreedots(seamRect);
        // The strips cover what overhangs a thin seam, but at the image's end no strip follows.
        ofSetColor({0, 0, 0, 0});
        ofFill();
        ofRect({0, static_cast<float>(outputHeight()), static_cast<float>(width),
                static_cast<float>(dotsFbo.getHeight())});
    }
    // Only the fold is filtered: far down a tall image, a filter's rounding would mix neighbours.
    ofTexture& source = image.getTextureReference();
    drawQuads(source, GL_NEAREST, [this] { drawUVrect(topRect); });
    if (effect == EFFECT_BOOK) {
        drawQuads(source, GL_LINEAR, [this] { effectBook(seamRect); });
    }
    drawQuads(source, GL_NEAREST, [this] { drawUVrect(bottomRect); });
    outputFbo->end();
    lastRender = ofResult::success();
}

void ofApp::drawUVrect(const UVrect& rect) {
    emitUpperEdge(rect, upperEdgeOf(rect));
    emitLowerEdge(rect, {static_cast<float>(rect.y + rect.height),
                         static_cast<float>(rect.v + rect.texHeight)});
}

void ofApp::effectBook(const UVrect& rect) const {
    if (bookSteps <= 0) {
        return;
    }
    const float rowsPerWeight = static_cast<float>(rect.height) / (2 * bookWeightSum);
    const float sourceRows = static_cast<float>(rect.texHeight) / static_cast<float>(2 * bookSteps);
    const auto setShade = [this](float depth) {
        const float share = depth / bookWeightSum;
        const float cubed = share * share * share;
        const float shade = (1 - cubed) + cubed * (1 - alpha);
        glColor4f(shade, shade, shade, 1);
    };

    // Each quad shows as many source rows as the next, in less height the deeper in the fold it
    // lies.
    Edge edge = upperEdgeOf(rect);
    float depth = 0;
    for (int quad = 0; quad < 2 * bookSteps; ++quad) {
        const bool descending = quad < bookSteps;
        const float weight = bookWeights[descending ? quad : 2 * bookSteps - 1 - quad];
        setShade(depth);
        emitUpperEdge(rect, edge);
        depth += descending ? weight : -weight;
        edge = {rowsPerWeight * weight + edge.y, edge.v + sourceRows};
        setShade(depth);
        emitLowerEdge(rect, edge);
    }
}

void ofApp::effectThreedots(const UVrect& rect) {
    ofSetColor({255, 255, 255});
    ofPushMatrix();
    ofTranslate(static_cast<float>(rect.x + rect.width / 2.0),
                static_cast<float>(rect.y + rect.height / 2.0));
    dotsFbo.draw(-0.5F * static_cast<float>(dotsFbo.getWidth()),
                 -0.5F * static_cast<float>(dotsFbo.getHeight()));
    ofPopMatrix();
}
