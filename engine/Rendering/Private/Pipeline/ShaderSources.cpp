/*
 * Holds the GLSL text from which the programs are put together. The strings with a `main` carry
 * both stages, and `VERTEX` picks one; further macros switch features on, so a varying must be
 * declared and written under the same macro in both stages. `common` has to come before the
 * others, which call its functions and read its uniforms. Surfaces in the scene pass their colour
 * through `compose` for texture, fog and blending, while the sky and the final copy write `pixel`
 * themselves. `pixel` is not declared in these strings, so it must be declared ahead of them.
 */
#include "engine/Rendering/Private/Pipeline/ShaderSources.h"

namespace engine::ShaderSources {

// The block must match `SceneUniforms` in order and type, or later members are read from the wrong
// place. A stipple share of 0.5 keeps the dots numbered 0 to 7, half of the 16. `compose` bends
// the fog so that it thickens early: a density of 0.5 becomes 0.625, while 0 and 1 stay. Blended
// results are premultiplied, and a glow of 1 leaves no opacity, so the surface adds light and fog
// dims it to nothing. With `fade.y` at 2, a fragment at depth 4 has 0.25 * 2 = 0.5, which is below
// 1 and so counts as beyond.
const char* const common = R"(
layout(std140) uniform Scene {
    mat4 worldToClip;  // Transposed, like the next: multiply from the left.
    mat4 worldToShadow;
    vec4 eye, viewRight, viewUp, viewForward, fogPlane;
    vec4 toSun, sunColor, ambientSky, ambientGround;
    vec4 skyColor, horizonColor, cloudColor;
    vec4 lampPosition[4], lampColor[4], lampCone[4];
};
uniform vec4 emission;

#ifdef TEXTURED
varying vec2 mapPoint;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;

// Answers the fog's density there.
float placeVertex() {
    gl_Position = vec4(position, 1.0) * worldToClip;
#ifdef TEXTURED
    mapPoint = uv;
#endif
    return dot(fogPlane, vec4(position, 1.0));
}

vec3 unitNormal() {
    return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

// Places a corner of one triangle that covers the viewport, on the far plane.
vec2 coverViewport() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    return corner;
}
#else
uniform sampler2D mainMap;
uniform sampler2D noiseMap;

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

#ifdef STIPPLED
uniform vec4 stipple;  // The share of pixels that are drawn, and the size of a dot in pixels.

// An ordered pattern, which spreads any share of the pixels evenly.
const float orderOfDots[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

bool isStippledAway() {
    ivec2 dot = ivec2(floor(gl_FragCoord.xy / stipple.y)) & 3;
    return (orderOfDots[dot.y * 4 + dot.x] + 0.5) / 16.0 > stipple.x;
}
#endif

#ifdef FADED
// How much of the surface shows over what lies behind it; metres ahead of the eye beyond which it shows whole, or 0;
// and which of it is drawn: 0 all, 1 what lies beyond that depth, 2 what lies nearer.
uniform vec4 fade;
#endif

// Applies the texture, the fog and the way of blending.
vec4 compose(vec3 rgb, float alpha, float glow, float fog) {
#ifdef STIPPLED
    if (isStippledAway()) discard;
#endif
    float coverage = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(mainMap, mapPoint);
    rgb *= texel.rgb;
    coverage = texel.a;
#endif
#ifdef CUTOUT
    if (alpha * coverage < 0.5) discard;
    rgb /= coverage;
#endif
#ifdef ADDITIVE
    glow = 1.0;
#endif
    fog = saturate(fog);
    fog *= 1.5 - 0.5 * fog;
#ifdef BLENDED
    float opacity = coverage * (1.0 - glow);
    vec4 result = vec4(mix(rgb + emission.rgb * coverage, horizonColor.rgb * opacity, fog), opacity) * alpha;
#else
    vec4 result = vec4(mix(rgb + emission.rgb, horizonColor.rgb, fog), 1.0);
#endif
#ifdef FADED
    // The w of the fragment is the inverse of its depth ahead of the eye.
    bool beyond = fade.y > 0.0 && gl_FragCoord.w * fade.y < 1.0;
    if ((fade.z == 1.0 && !beyond) || (fade.z == 2.0 && beyond)) discard;
    if (!beyond) result *= fade.x;
#endif
    return result;
}
#endif
)";

// The sun and the ambient light are worked out for each vertex, which is exact for flat faces.
const char* const lit = R"(
varying vec4 shade;  // The colour in shadow, and alpha.
varying vec4 sunlight;  // What the sun adds, and the fog.
#ifdef SHADOWED
varying vec3 shadowPoint;
#endif
#ifdef LAMPLIT
varying vec3 worldPoint;
varying vec3 worldNormal;
varying vec3 albedo;
#endif

#ifdef VERTEX
// The sun fills up what the ambient light leaves, so that lit faces show their own colour and do not burn out.
const float fullLight = 1.1;

void main() {
    float fog = placeVertex();
    vec3 n = unitNormal();
    float facing = dot(n, toSun.xyz);
    // Faces in the shade differ a little too, or their shape would be lost.
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.07 * facing + 0.04 * abs(n.x));
    facing = max(facing, 0.0);
    vec3 sun = sunColor.rgb * max(fullLight - ambient, 0.2) * facing * (1.45 - 0.45 * facing);
    shade = vec4(color.rgb * ambient, color.a);
    sunlight = vec4(color.rgb * sun, fog);
#ifdef SHADOWED
    // Looking up a little off the surface keeps it from shadowing itself.
    shadowPoint = (vec4(position + (n * 1.1 + toSun.xyz * 0.5) * toSun.w, 1.0) * worldToShadow).xyz * 0.5 + 0.5;
#endif
#ifdef LAMPLIT
    worldPoint = position;
    worldNormal = n;
    albedo = color.rgb * 0.5 + 0.2;  // Or a lamp's hue would be lost on a strong colour.
#endif
}
#else
#ifdef SHADOWED
uniform sampler2DShadow shadowMap;

// Its look-ups name their level, since they are made only where the sun shines and the map reaches.
float sunVisibility() {
    vec3 fromMiddle = abs(shadowPoint - 0.5);
    float withinMap = saturate((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 14.0);
    if (withinMap <= 0.0) return 1.0;
#ifdef SOFT
    vec3 pixelStep = vec3(1.0 / float(textureSize(shadowMap, 0).x), 0.0, 0.0).xxy;
    float lit = 0.25 * (textureLod(shadowMap, shadowPoint + pixelStep * vec3(0.9, 0.35, 0.0), 0.0) +
                        textureLod(shadowMap, shadowPoint + pixelStep * vec3(-0.35, 0.9, 0.0), 0.0) +
                        textureLod(shadowMap, shadowPoint + pixelStep * vec3(-0.9, -0.35, 0.0), 0.0) +
                        textureLod(shadowMap, shadowPoint + pixelStep * vec3(0.35, -0.9, 0.0), 0.0));
#else
    float lit = textureLod(shadowMap, shadowPoint, 0.0);
#endif
    return 1.0 - (1.0 - lit) * withinMap * sunColor.w;
}
#else
float sunVisibility() {
    return 1.0;
}
#endif

#ifdef LAMPLIT
vec3 lampLight(int lamp) {
    vec3 toLamp = lampPosition[lamp].xyz - worldPoint;
    float distanceSquared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(distanceSquared);
    float reach = saturate(1.0 - distanceSquared * lampPosition[lamp].w);
    float cone = saturate(dot(lampCone[lamp], vec4(-toLamp, 1.0)));
    return lampColor[lamp].rgb * (reach * reach * cone * saturate(dot(worldNormal, toLamp) * 0.8 + 0.2));
}
#endif

void main() {
    vec3 rgb = shade.rgb;
    // A face turned from the sun gets nothing from it, and a software rasteriser skips the look-up of its shadow.
    if (max(max(sunlight.r, sunlight.g), sunlight.b) > 0.0) rgb += sunlight.rgb * sunVisibility();
#ifdef LAMPLIT
    rgb += albedo * (lampLight(0) + lampLight(1));
#endif
#ifdef MANY_LAMPS
    rgb += albedo * (lampLight(2) + lampLight(3));
#endif
    pixel = compose(rgb, shade.a, 0.0, sunlight.a);
}
#endif
)";

// Passes the vertex colour on without any light from the scene; fog and emission still come in
// through `compose`. The glow and the fog's density share one varying. Glow matters only to
// blended surfaces, where it takes away opacity but not colour: with an alpha of 0.5, a glow of
// 0.25 and no texture, the colour is weighted by 0.5, but what lies behind is covered by 0.75 *
// 0.5 = 0.375. Opaque variants ignore the glow.
const char* const unlit = R"(
varying vec4 tint;
varying vec2 glowAndFog;

#ifdef VERTEX
void main() {
    glowAndFog = vec2(glow, placeVertex());
    tint = color;
}
#else
void main() {
    pixel = compose(tint.rgb, tint.a, glowAndFog.x, glowAndFog.y);
}
#endif
)";

const char* const hologram = R"(
varying vec4 tint;
varying vec4 pointAndFog;
varying vec3 faceNormal;

#ifdef VERTEX
// Where the light comes from in a scene without a sun: above, a little to the right and in front.
const vec3 lightWithoutSun = vec3(0.38, 0.76, -0.53);

void main() {
    pointAndFog = vec4(position, placeVertex());
    vec3 n = unitNormal();
    faceNormal = n;
    vec3 light = dot(toSun.xyz, toSun.xyz) > 0.0 ? toSun.xyz : lightWithoutSun;
    // Its faces are lit as a solid's are, those turned to the light bright and those turned away dim, so that a ramp
    // reads as a ramp and a flight of stairs as steps rather than as a flat glowing sheet.
    float facing = max(dot(n, light), 0.0);
    float shade = 0.32 + 0.2 * (n.y * 0.5 + 0.5) + 0.6 * facing;
    tint = vec4(color.rgb * shade, color.a);
}
#else
void main() {
    vec3 n = normalize(faceNormal);
    vec3 toEye = normalize(eye.xyz - pointAndFog.xyz);
    // Worked out for each pixel, so that a face seen edge on brightens towards its far end as a glass body's does.
    float rim = 1.0 - abs(dot(n, toEye));
    rim *= rim * rim;
    float height = pointAndFog.y;
    // Thin faint lines that rise slowly, and now and then a soft brighter band: a shimmer, not stripes.
    float lines = 1.0 - smoothstep(0.0, 0.07, abs(fract(height * 4.0 - eye.w * 0.5) - 0.5));
    float sweep = smoothstep(0.75, 1.0, fract(height * 0.25 - eye.w * 0.35));
    float shine = 0.55 * rim + 0.06 * lines + 0.12 * sweep;
    // The colour's alpha is how much a face turned to the eye covers; the edges of the silhouette cover more, the lines
    // and the band a little, so that what lies behind the thing stays in plain view.
    float cover = tint.a * (1.0 + 1.5 * rim + 0.25 * lines + 0.35 * sweep);
    // The shine is a pale gold, so that the edges glow in the thing's own hue instead of washing out to white.
    pixel = compose(tint.rgb + shine * vec3(1.0, 0.88, 0.5), saturate(cover), 0.1, pointAndFog.w);
}
#endif
)";

// Two samples of the noise, drifting in opposite senses and one with its axes swapped, add up to a
// swell between -1 and 1, which tilts an upright normal. The mesh's own normal is not read, so the
// surface is taken to be level. Looking straight down on calm water gives a grazing of 0; at 60
// degrees from the normal it is 0.125, which mixes in about 7% of the sky's colour. The glint
// starts some 10 degrees from the sun's mirror image and is full at about 6. Both raise the alpha,
// so a reflection hides the ground below.
const char* const water = R"(
varying vec4 tint;
varying vec4 pointAndFog;

#ifdef VERTEX
void main() {
    pointAndFog = vec4(position, placeVertex());
    tint = vec4(color.rgb * mix(ambientSky.rgb, vec3(1.0), min(sunColor.rgb, 1.0)), color.a);
}
#else
void main() {
    vec2 point = pointAndFog.xz;
    vec2 swell = texture(noiseMap, point * 0.021 + eye.w * vec2(0.01, 0.005)).rb +
                 texture(noiseMap, point.yx * 0.033 - eye.w * vec2(0.005, 0.01)).rb - 1.0;
    vec3 n = normalize(vec3(swell.x * 0.5, 1.0, swell.y * 0.5));
    vec3 toEye = normalize(eye.xyz - pointAndFog.xyz);

    float grazing = 1.0 - saturate(dot(n, toEye));
    grazing *= grazing * grazing;
    float crest = 1.0 - smoothstep(0.0, 0.03, abs(swell.x - 0.12));
    float glint = smoothstep(0.985, 0.995, dot(reflect(-toEye, n), toSun.xyz));
    vec3 rgb = mix(tint.rgb * (1.0 + swell.x * 0.25), mix(skyColor.rgb, horizonColor.rgb, 0.7), grazing * 0.55);
    rgb += 0.13 * crest + sunColor.rgb * glint * 0.6;
    pixel = compose(rgb, mix(tint.a, 1.0, max(grazing, glint)), 0.0, pointAndFog.w);
}
#endif
)";

// `placeVertex` is called for the texture coordinate it sets, and must come first, because the
// position it writes is for the camera and is replaced here by the one in the shadow map. No
// colour is written: the depth is the whole result, which `lit` compares with its `shadowPoint`.
// Texels with an alpha below 0.5 leave holes, the same limit as for cutouts, though the vertex
// alpha does not count here.
const char* const shadowCaster = R"(
#ifdef VERTEX
void main() {
    placeVertex();
    gl_Position = vec4(position, 1.0) * worldToShadow;
}
#else
void main() {
#ifdef TEXTURED
    if (texture(mainMap, mapPoint).a < 0.5) discard;
#endif
}
#endif
)";

// The triangle lies at the greatest depth, so over a depth buffer cleared to 1 the test must let
// equal depths pass. The direction is normalized for each pixel, since interpolation changes its
// length. Haze is the fourth power of 1 - height: a ray 30 degrees up takes 6% of the horizon's
// colour, and one below the horizon takes it all. The sun's disc ends about 2.4 degrees from its
// middle, inside a wider glow. More cloudiness lowers the thickness at which a cloud begins, from
// 0.85 to 0.3. The 0.22 keeps the cloud coordinates finite at the horizon.
const char* const sky = R"(
varying vec3 direction;

#ifdef VERTEX
void main() {
    vec2 corner = coverViewport();
    direction = viewForward.xyz + viewRight.xyz * corner.x + viewUp.xyz * corner.y;
}
#else
void main() {
    vec3 ray = normalize(direction);
    float height = max(ray.y, 0.0);
    float haze = 1.0 - height;
    haze *= haze;
    vec3 rgb = mix(skyColor.rgb, horizonColor.rgb, haze * haze);

    float fromSun = 1.0 - dot(ray, toSun.xyz);
    rgb += sunColor.rgb * saturate(height * 12.0) * (0.004 / (0.011 + fromSun) + saturate((0.0009 - fromSun) * 9000.0));

    // Red is the cloud's thickness; green is the same a little way off, which tells its bright side from its dull one.
    vec2 cloud = textureLod(noiseMap, ray.xz * (0.2 / (height + 0.22)) + vec2(skyColor.w, 0.0), 0.0).rg;
    float edge = mix(0.85, 0.3, cloudColor.w);
    float cover = smoothstep(edge, edge + 0.06, cloud.r) * saturate(height * 7.0 - 0.15);
    vec3 underside = cloudColor.rgb * mix(vec3(1.0), horizonColor.rgb, 0.75);
    rgb = mix(rgb, mix(cloudColor.rgb, underside, saturate((cloud.g - edge) * 5.0)), cover * 0.95);
    pixel = vec4(rgb, 1.0);
}
#endif
)";

// With 4 blocks across, a pixel at `fromMiddle.x` 0.1 falls into cell 2.2 and samples the scene at
// that block's middle, 0.25. The tint is multiplied by the pixel's alpha to stay premultiplied, as
// the underlay's blend expects. The underlay's `depth` is the distance inside a rounded box: with
// a radius of 8, a point 20 pixels from the two nearest sides gets 20, and the box's sharp corner
// about -3.3, outside. A band subtracts the same shape moved inwards. The fade width must be above
// 0, as `smoothstep` needs two different edges. `BARE` needs `UNDERLAY` too, which declares the
// function it calls.
const char* const finish = R"(
uniform vec4 region;  // The middle and the half size of what is copied, as parts of the scene's picture.
uniform vec4 pictureSize;  // In pixels, and its inverse.
uniform vec4 tint;
uniform vec4 multiply;
uniform vec4 grading;  // Saturation, brightness and vignette.
uniform vec4 blocks;  // How many across and up, or 0; and 1 with a picture for each block.
varying vec2 point;
varying vec2 fromMiddle;

#ifdef VERTEX
void main() {
    fromMiddle = coverViewport();
    point = region.xy + region.zw * fromMiddle;
}
#else
uniform sampler2D patternMap;

float lightness(vec3 rgb) {
    return dot(rgb, vec3(0.3, 0.59, 0.11));
}

#ifdef UNDERLAY
uniform vec4 underlayBox;  // The lower left and upper right corners, in pixels of the destination.
uniform vec4 underlayShape;  // The radius of the corners, the width of the band or 0, and how far the edge fades.
uniform vec4 underlayColor;  // Premultiplied.

float underlayCoverage(float depth) {
    return smoothstep(-underlayShape.z, underlayShape.z, depth);
}

// What the overlays' soft box adds over the picture, as its triangles would have: the same shape as its corner in the
// atlas.
vec4 underlay() {
    vec2 fromEdge = min(gl_FragCoord.xy - underlayBox.xy, underlayBox.zw - gl_FragCoord.xy);
    float radius = underlayShape.x;
    vec2 fromCore = vec2(radius) - fromEdge;
    float depth = radius - length(max(fromCore, 0.0)) - min(max(fromCore.x, fromCore.y), 0.0);
    float coverage = underlayCoverage(depth);
    if (underlayShape.y > 0.0) coverage -= underlayCoverage(depth - underlayShape.y);
    return underlayColor * coverage;
}
#endif

#ifdef SMOOTH_EDGES
// Green stands in for lightness. Filtered look-ups are dear on a software rasteriser, so only edges get them.
float neighbour(ivec2 here, int x, int y) {
    return texelFetch(mainMap, clamp(here + ivec2(x, y), ivec2(0), ivec2(pictureSize.xy) - 1), 0).g;
}

// Finds the direction of an edge from the four diagonal neighbours, and blurs along it.
vec4 scene(vec2 point) {
    ivec2 here = ivec2(point * pictureSize.xy);
    float rising = neighbour(here, 1, 1) - neighbour(here, -1, -1);
    float falling = neighbour(here, 1, -1) - neighbour(here, -1, 1);
    vec4 color = texelFetch(mainMap, here, 0);
    if (abs(rising) + abs(falling) > 0.05) {
        vec2 along = vec2(falling - rising, falling + rising);
        along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -2.0, 2.0) * 0.5 * pictureSize.zw;
        color = 0.5 * (textureLod(mainMap, point - along, 0.0) + textureLod(mainMap, point + along, 0.0));
    }
    return color;
}
#else
vec4 scene(vec2 point) {
    return texture(mainMap, point);
}
#endif

void main() {
#ifdef BARE
    pixel = underlay();
    return;
#endif
#ifdef EFFECT
    vec2 inBlock = vec2(0.5);
    vec2 at = point;
    if (blocks.x > 0.0) {
        vec2 cell = (fromMiddle * 0.5 + 0.5) * blocks.xy;
        inBlock = fract(cell);
        at = region.xy + region.zw * ((floor(cell) + 0.5) / blocks.xy * 2.0 - 1.0);
    }
    pixel = scene(at);
    if (blocks.w > 0.0) pixel.rgb *= texture(patternMap, inBlock).rgb;
    vec3 rgb = mix(vec3(lightness(pixel.rgb)), pixel.rgb, grading.x) * grading.y * multiply.rgb;
    rgb *= 1.0 - grading.z * smoothstep(0.3, 2.0, dot(fromMiddle, fromMiddle));
    pixel.rgb = mix(rgb, tint.rgb * pixel.a, tint.a);
#else
    pixel = scene(point);
#endif
#ifdef UNDERLAY
    vec4 over = underlay();
    pixel = over + pixel * (1.0 - over.a);
#endif
}
#endif
)";

}  // namespace engine::ShaderSources
