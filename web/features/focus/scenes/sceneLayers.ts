// The building blocks of the scene markup. Every repeated element takes its place, size, colour and
// timing from fixed modular formulas of its index, never a random source, so a scene looks the same
// every time it is drawn.

/** Two decimals, so the markup is the same text on every engine. */
const n = (v: number) => String(Math.round(v * 100) / 100)
const mod = (v: number, m: number) => ((v % m) + m) % m

export const AURORA_FILTER_ID = 'focus-aurora'

export const layer = (kind: string, style = '', inner = '') =>
  `<div class="fs-layer fs-${kind}"${style ? ` style="${style}"` : ''}>${inner}</div>`

export const base = (background: string) => layer('base', `background:${background}`)
export const grain = () => layer('grain')
export const vignette = () => layer('vignette')

export function blob(color: string, left: number, top: number, size: number, seconds: number): string {
  return layer(
    'blob',
    `left:${n(left)}%;top:${n(top)}%;width:${n(size)}vmax;height:${n(size)}vmax;` +
      `background:radial-gradient(circle at 50% 50%, ${color}, transparent 68%);animation-duration:${n(seconds)}s`,
  )
}

/** A pulsing sun or moon; `glow` is its halo colour. */
export function orb(color: string, glow: string, left: number, top: number, size: number): string {
  return layer(
    'orb',
    `left:${n(left)}%;top:${n(top)}%;width:${n(size)}vmin;height:${n(size)}vmin;` +
      `background:radial-gradient(circle, ${color} 0 55%, transparent 72%);box-shadow:0 0 ${n(size * 0.9)}vmin ${glow}`,
  )
}

interface Spread {
  /** Element class. */
  kind: string
  count: number
  color: string
  /** The vertical band the elements keep to, in % of the height. */
  top: [number, number]
  size: [number, number]
  /** Base animation length in seconds; each element adds a little. */
  seconds: number
  /** How far the delays reach back, in seconds. */
  spread: number
}

/** `count` small elements (motes, petals, bubbles, fireflies, bokeh…) placed by their index. */
export function scatter({ kind, count, color, top, size, seconds, spread }: Spread): string {
  let inner = ''
  for (let k = 1; k <= count; k++) {
    const left = mod(53 * k, 100)
    const y = top[0] + mod(37 * k, 100) * ((top[1] - top[0]) / 100)
    const s = size[0] + mod(7 * k, 10) * ((size[1] - size[0]) / 10)
    const duration = seconds + mod(1.7 * k, 6)
    const delay = mod(2.9 * k, spread)
    inner +=
      `<i class="fs-${kind}" style="left:${n(left)}%;top:${n(y)}%;width:${n(s)}px;height:${n(s)}px;` +
      `background:${color};animation-duration:${n(duration)}s;animation-delay:-${n(delay)}s"></i>`
  }
  return layer(`${kind}s`, '', inner)
}

/** A field of twinkling stars in the upper part. */
export function stars(count: number): string {
  let inner = ''
  for (let k = 1; k <= count; k++) {
    const size = 1 + mod(k, 3) * 0.6
    inner +=
      `<i class="fs-star" style="left:${n(mod(61 * k, 100))}%;top:${n(mod(29 * k, 62))}%;width:${n(size)}px;height:${n(size)}px;` +
      `animation-duration:${n(2.5 + mod(0.7 * k, 4))}s;animation-delay:-${n(mod(1.3 * k, 7))}s"></i>`
  }
  return layer('stars', '', inner)
}

export function shootingStars(): string {
  let inner = ''
  for (let k = 1; k <= 2; k++) {
    inner += `<i class="fs-shooting" style="left:${n(20 + 35 * k)}%;top:${n(6 + 9 * k)}%;animation-delay:-${n(k * 4.5)}s"></i>`
  }
  return layer('shooting-stars', '', inner)
}

export function clouds(count: number, color: string, top: [number, number]): string {
  let inner = ''
  for (let k = 1; k <= count; k++) {
    const width = 18 + mod(11 * k, 16)
    inner +=
      `<i class="fs-cloud" style="left:${n(mod(31 * k, 90) - 10)}%;top:${n(top[0] + mod(17 * k, top[1] - top[0]))}%;` +
      `width:${n(width)}vw;height:${n(width * 0.28)}vw;background:${color};` +
      `animation-duration:${n(60 + mod(13 * k, 40))}s;animation-delay:-${n(mod(19 * k, 60))}s"></i>`
  }
  return layer('clouds', '', inner)
}

/** Three rolling bands, back to front, each a wave of its index. */
export function bands(kind: string, colors: [string, string, string], tops: [number, number, number]): string {
  const paths = colors.map((color, i) => {
    const y = tops[i]!
    const a = 3 + i * 1.5
    const shift = 17 * (i + 1)
    let d = `M0 ${n(y)}`
    for (let x = 10; x <= 100; x += 10) d += ` L${x} ${n(y - a * Math.sin(((x + shift) / 100) * Math.PI * 2))}`
    return `<path d="${d} V100 H0 Z" fill="${color}"/>`
  })
  return layer(kind, '', `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true">${paths.join('')}</svg>`)
}

export function fog(color: string, top: number, seconds: number): string {
  return layer('fog', `top:${n(top)}%;background:linear-gradient(90deg, transparent, ${color} 30%, ${color} 70%, transparent);animation-duration:${n(seconds)}s`)
}

/** Pine silhouettes in one row; `count` trees, each height and place by index. */
export function pines(count: number, color: string, baseline: number, height: [number, number]): string {
  let trees = ''
  for (let k = 1; k <= count; k++) {
    const x = mod(41 * k, 100) + mod(k, 3) * 0.3
    const h = height[0] + mod(13 * k, 10) * ((height[1] - height[0]) / 10)
    const w = h * 0.32
    trees += `<polygon points="${n(x - w / 2)},${n(baseline)} ${n(x)},${n(baseline - h)} ${n(x + w / 2)},${n(baseline)}"/>`
  }
  return layer('pines', '', `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true"><g fill="${color}">${trees}<rect x="0" y="${n(baseline)}" width="100" height="${n(100 - baseline)}"/></g></svg>`)
}

/** Three blurred ribbons under the one filter each background renames. */
export function auroraRibbons(): string {
  const colors = ['rgba(120, 255, 190, 0.55)', 'rgba(90, 200, 255, 0.4)', 'rgba(190, 130, 255, 0.35)']
  const ribbons = colors.map((color, i) => {
    const y = 22 + i * 9
    return `<path class="fs-ribbon" d="M-10 ${y} C 20 ${y - 14}, 45 ${y + 12}, 70 ${y - 6} S 105 ${y - 10}, 115 ${y}" stroke="${color}" stroke-width="${7 - i}" fill="none" filter="url(#${AURORA_FILTER_ID})"/>`
  })
  return layer(
    'aurora',
    '',
    `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true"><defs><filter id="${AURORA_FILTER_ID}" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="2.4"/></filter></defs>${ribbons.join('')}</svg>`,
  )
}

export function mountain(color: string): string {
  return layer('mountain', '', `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true"><path d="M0 78 L14 64 L22 70 L36 50 L47 62 L58 54 L70 66 L83 56 L100 70 V100 H0 Z" fill="${color}"/></svg>`)
}

export function blossomBranch(): string {
  let blossoms = ''
  for (let k = 1; k <= 11; k++) {
    const t = k / 12
    const x = 100 - t * 46
    const y = 4 + t * 22 + mod(5 * k, 7) - 3
    blossoms += `<circle cx="${n(x)}" cy="${n(y)}" r="${n(1.1 + mod(k, 3) * 0.35)}" fill="${k % 2 ? '#f7b6c8' : '#fbd3df'}"/>`
  }
  return layer('branch', '', `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true"><path d="M100 2 C 85 10, 70 16, 52 28" stroke="#6b4a45" stroke-width="0.9" fill="none"/>${blossoms}</svg>`)
}

export function streaks(count: number, color: string): string {
  let inner = ''
  for (let k = 1; k <= count; k++) {
    inner += `<i class="fs-streak" style="top:${n(48 + mod(11 * k, 30))}%;left:${n(mod(37 * k, 80))}%;width:${n(12 + mod(7 * k, 14))}vw;background:${color};animation-delay:-${n(mod(1.9 * k, 8))}s"></i>`
  }
  return layer('streaks', '', inner)
}

export const milkyWay = () => layer('milky-way')
export const sea = () => layer('sea')
export const shafts = () => layer('shafts')
export const horizonGlow = (color: string) => layer('horizon', `background:linear-gradient(180deg, transparent, ${color} 50%, transparent)`)
export const sweep = () => layer('sweep')
export const rain = (layerIndex: number) => layer(`rain fs-rain-${layerIndex}`)
export const floorGrid = () => layer('floor')

/** 25 lines fanning from the top centre and 9 horizontals at (k ÷ 9)^2.2 of the grid's height. */
export function perspectiveGrid(color: string): string {
  let lines = ''
  for (let i = 0; i < 25; i++) {
    const x = -150 + (i * 400) / 24
    lines += `<line x1="50" y1="0" x2="${n(x)}" y2="100"/>`
  }
  for (let k = 1; k <= 9; k++) {
    const y = 100 * Math.pow(k / 9, 2.2)
    lines += `<line x1="0" y1="${n(y)}" x2="100" y2="${n(y)}"/>`
  }
  return layer('grid', '', `<svg viewBox="0 0 100 100" preserveAspectRatio="none" aria-hidden="true"><g stroke="${color}" stroke-width="0.25" vector-effect="non-scaling-stroke">${lines}</g></svg>`)
}

export function birds(count: number): string {
  let inner = ''
  for (let k = 1; k <= count; k++) {
    inner += `<svg class="fs-bird" style="left:${n(18 + 14 * k)}%;top:${n(20 + mod(7 * k, 12))}%;animation-delay:-${n(k * 2.3)}s" viewBox="0 0 20 8" aria-hidden="true"><path d="M0 6 Q5 0 10 6 Q15 0 20 6" fill="none" stroke="rgba(40, 28, 40, 0.7)" stroke-width="1.4"/></svg>`
  }
  return layer('birds', '', inner)
}
