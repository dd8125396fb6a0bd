// The markup of each focus scene, layer by layer, as a pure function: the same scene and variant always
// give the same text, which the background renders as decoration.
import { focusSceneOf } from './focusSceneList'
import {
  AURORA_FILTER_ID, auroraRibbons, bands, base, birds, blob, blossomBranch, clouds, floorGrid, fog, grain,
  horizonGlow, milkyWay, mountain, orb, perspectiveGrid, pines, rain, scatter, sea, shafts, shootingStars, stars,
  streaks, sweep, vignette,
} from './sceneLayers'

const GLOW_1 = 'var(--bv-palette-glow-1, rgba(170, 170, 235, 0.45))'
const GLOW_2 = 'var(--bv-palette-glow-2, rgba(91, 91, 214, 0.16))'
const ACCENT_TINT = (share: number) => `color-mix(in srgb, var(--bv-liquid-home-accent, #5b5bd6) ${share}%, transparent)`

const motes = (count: number, color: string, top: [number, number] = [5, 95]) =>
  scatter({ kind: 'mote', count, color, top, size: [2, 5], seconds: 14, spread: 16 })
const bokeh = (count: number, color: string, top: [number, number]) =>
  scatter({ kind: 'bokeh', count, color, top, size: [18, 60], seconds: 9, spread: 12 })

const scenes: Record<string, (dark: boolean) => string[]> = {
  paper: (dark) =>
    dark
      ? [base('linear-gradient(160deg, #17171f, #1d1c29 55%, #14141b)'), blob(ACCENT_TINT(38), -10, -12, 60, 26), blob(ACCENT_TINT(26), 55, 40, 55, 32),
          blob(ACCENT_TINT(18), 10, 60, 48, 29), motes(14, 'rgba(230, 228, 255, 0.55)'), grain()]
      : [base('linear-gradient(160deg, #faf9fd, #f3f1fa 55%, #f8f4f7)'), blob(GLOW_1, -10, -12, 60, 26), blob(GLOW_2, 55, 40, 55, 32),
          blob(GLOW_2, 10, 60, 48, 29), motes(14, 'rgba(255, 255, 255, 0.9)'), grain()],
  mist: () => [
    base('linear-gradient(180deg, #eef3f3, #dfe9ea 55%, #c9d9da)'), orb('#fff1d6', 'rgba(255, 214, 160, 0.55)', 68, 14, 16),
    clouds(4, 'rgba(255, 255, 255, 0.7)', [8, 34]), bands('hills', ['#b9cfd1', '#9cb9bc', '#7fa2a6'], [62, 72, 82]),
    fog('rgba(255, 255, 255, 0.55)', 58, 46), fog('rgba(240, 246, 246, 0.6)', 74, 62), grain(),
  ],
  sakura: () => [
    base('linear-gradient(165deg, #fff1f5, #fbdfe8 55%, #f4c9d8)'), blob('rgba(255, 180, 205, 0.55)', -8, 50, 50, 28),
    blob('rgba(255, 226, 236, 0.8)', 60, -10, 45, 34), blossomBranch(),
    scatter({ kind: 'petal', count: 16, color: '#f6adc4', top: [-8, 20], size: [6, 11], seconds: 11, spread: 14 }), grain(),
  ],
  dune: () => [
    base('linear-gradient(180deg, #fbeedb, #f4d9b2 55%, #e8b980)'), orb('#fff3d2', 'rgba(255, 200, 120, 0.6)', 20, 12, 18),
    clouds(3, 'rgba(255, 248, 236, 0.75)', [6, 28]), bands('dunes', ['#e4b27a', '#d4965a', '#bb7a40'], [60, 71, 83]),
    streaks(6, 'rgba(255, 244, 224, 0.6)'), grain(),
  ],
  default: () => [
    base('linear-gradient(180deg, #0b0d26, #171a44 55%, #251f57)'), stars(70), shootingStars(),
    orb('#f3f1ff', 'rgba(190, 190, 255, 0.45)', 72, 12, 12), blob('rgba(140, 110, 255, 0.32)', 5, 45, 55, 30),
    fog('rgba(30, 26, 70, 0.7)', 76, 58), grain(), vignette(),
  ],
  ocean: () => [
    base('linear-gradient(180deg, #040a20, #0a1e4a 55%, #0d3463)'), stars(90), shootingStars(), milkyWay(), sea(), grain(), vignette(),
  ],
  deep: () => [
    base('linear-gradient(180deg, #0b3d52, #06283c 50%, #02121c)'), shafts(), blob('rgba(60, 190, 210, 0.28)', -10, 20, 50, 30),
    blob('rgba(30, 120, 170, 0.3)', 55, 55, 50, 36),
    scatter({ kind: 'bubble', count: 14, color: 'rgba(200, 245, 255, 0.25)', top: [80, 105], size: [4, 12], seconds: 10, spread: 14 }),
    grain(), vignette(),
  ],
  aurora: () => [
    base('linear-gradient(180deg, #030b16, #06202a 50%, #08161f)'), stars(70), shootingStars(), auroraRibbons(),
    mountain('#040a10'), grain(), vignette(),
  ],
  forest: () => [
    base('linear-gradient(180deg, #28463f, #163029 55%, #08150f)'), shafts(), blob('rgba(150, 220, 170, 0.2)', 30, -10, 50, 32),
    pines(30, '#0f241c', 80, [16, 30]), pines(18, '#07130e', 92, [22, 40]),
    scatter({ kind: 'firefly', count: 18, color: '#e6ff9e', top: [66, 94], size: [2, 4], seconds: 6, spread: 9 }), grain(), vignette(),
  ],
  golden: () => [
    base('linear-gradient(180deg, #3b2148, #a34d40 55%, #f0a35a)'), orb('#ffe2a6', 'rgba(255, 170, 90, 0.65)', 68, 56, 18),
    clouds(3, 'rgba(255, 200, 160, 0.35)', [10, 34]), bands('hills', ['#7a3a3c', '#57283a', '#361a2e'], [66, 76, 86]),
    motes(14, 'rgba(255, 230, 170, 0.8)'), bokeh(10, 'rgba(255, 205, 130, 0.22)', [10, 60]), grain(),
  ],
  rose: () => [
    base('linear-gradient(160deg, #250914, #4f132a 55%, #7c2443)'), bokeh(16, 'rgba(255, 150, 185, 0.18)', [5, 90]),
    blob('rgba(255, 120, 160, 0.25)', 40, 30, 55, 30), motes(16, 'rgba(255, 210, 225, 0.7)'), grain(), vignette(),
  ],
  cyberpunk: () => [
    base('linear-gradient(180deg, #12082b, #2e0f57 55%, #1a0b35)'), stars(50), orb('#ffb86b', 'rgba(255, 95, 183, 0.7)', 42, 44, 24),
    floorGrid(), perspectiveGrid('rgba(255, 110, 210, 0.55)'), horizonGlow('rgba(255, 90, 190, 0.55)'), grain(), vignette(),
  ],
  dusk: () => [
    base('linear-gradient(180deg, #2b2a55, #7a4a6d 50%, #e49a77)'), clouds(4, 'rgba(255, 190, 170, 0.35)', [8, 34]),
    orb('#ffd7a8', 'rgba(255, 170, 120, 0.6)', 58, 48, 16), birds(4), bands('hills', ['#6b3f5c', '#4a2c48', '#2a1a31'], [64, 74, 85]), grain(),
  ],
  rain: () => [
    base('linear-gradient(180deg, #0a111e, #131c2d 60%, #27283a)'), bokeh(18, 'rgba(255, 190, 110, 0.2)', [55, 95]), sweep(),
    rain(1), rain(2), grain(), vignette(),
  ],
}

/** The scene's markup; an id no scene has draws paper. `dark` picks paper's variant. */
export function buildSceneMarkup(sceneId: string, dark: boolean): string {
  const scene = focusSceneOf(sceneId)
  const layers = (scenes[scene.id] ?? scenes.paper!)(dark)
  return `<div class="fs-scene fs-scene-${scene.id}${dark && scene.tone === 'auto' ? ' is-dark' : ''}">${layers.join('')}</div>`
}

let instances = 0

/** A filter id of this background's own: letters, digits and hyphens only. */
export function nextAuroraFilterId(): string {
  instances += 1
  return `${AURORA_FILTER_ID}-${instances.toString(36)}`
}

/** The markup with the aurora filter renamed, so two backgrounds never share one. */
export function withAuroraFilterId(markup: string, id: string): string {
  return markup.replaceAll(`id="${AURORA_FILTER_ID}"`, `id="${id}"`).replaceAll(`url(#${AURORA_FILTER_ID})`, `url(#${id})`)
}
