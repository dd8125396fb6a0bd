// Draws one frame of the sign-in page's clock scene on a 2D canvas sized in CSS pixels.
import { clockPlacement, handAngles, LINE_COUNT, lineOpacity, PARTICLE_COUNT } from './clockScene'

const GLOWS: readonly [x: number, y: number, colour: string][] = [
  [0.08, 0.1, 'rgba(255, 196, 164, 0.55)'],
  [0.92, 0.08, 'rgba(168, 196, 255, 0.5)'],
  [0.9, 0.92, 'rgba(164, 228, 204, 0.45)'],
  [0.1, 0.9, 'rgba(255, 186, 212, 0.42)'],
]

function paintBackground(ctx: CanvasRenderingContext2D, w: number, h: number): void {
  ctx.fillStyle = '#f5f3f1'
  ctx.fillRect(0, 0, w, h)
  const reach = Math.max(w, h) * 0.55
  for (const [gx, gy, colour] of GLOWS) {
    const glow = ctx.createRadialGradient(gx * w, gy * h, 0, gx * w, gy * h, reach)
    glow.addColorStop(0, colour)
    glow.addColorStop(1, 'rgba(245, 243, 241, 0)')
    ctx.fillStyle = glow
    ctx.fillRect(0, 0, w, h)
  }
}

/** A point of line `i` at share `p` (0 at the bottom left, 1 at the top right) of its run. */
function flowPoint(w: number, h: number, i: number, p: number, t: number): [number, number] {
  const spread = (i / (LINE_COUNT - 1) - 0.5) * h * 0.34
  const x = -0.1 * w + p * 1.2 * w
  const base = h * 0.92 - p * h * 0.78 + spread
  const wave = Math.sin(p * 5.2 + t * 0.00035 + i * 0.045) * h * 0.035 + Math.sin(p * 2.1 - t * 0.00021) * h * 0.05
  return [x, base + wave]
}

function paintLines(ctx: CanvasRenderingContext2D, w: number, h: number, t: number): void {
  const ink = ctx.createLinearGradient(0, h, w, 0)
  ink.addColorStop(0, '#5b5bd6')
  ink.addColorStop(0.5, '#9a6fd8')
  ink.addColorStop(1, '#e08a5c')
  ctx.strokeStyle = ink
  ctx.lineWidth = 0.8
  const steps = 36
  for (let i = 0; i < LINE_COUNT; i++) {
    ctx.globalAlpha = lineOpacity(i) * 0.55
    ctx.beginPath()
    for (let s = 0; s <= steps; s++) {
      const [x, y] = flowPoint(w, h, i, s / steps, t)
      if (s === 0) ctx.moveTo(x, y)
      else ctx.lineTo(x, y)
    }
    ctx.stroke()
  }
  ctx.globalAlpha = 1
}

function paintParticles(ctx: CanvasRenderingContext2D, w: number, h: number, t: number): void {
  for (let j = 0; j < PARTICLE_COUNT; j++) {
    const p = (j / PARTICLE_COUNT + t * 0.000018 * (1 + (j % 5) * 0.2)) % 1
    const [x, y] = flowPoint(w, h, (j * 37) % LINE_COUNT, p, t)
    const halo = ctx.createRadialGradient(x, y, 0, x, y, 7)
    halo.addColorStop(0, 'rgba(150, 120, 230, 0.45)')
    halo.addColorStop(1, 'rgba(150, 120, 230, 0)')
    ctx.fillStyle = halo
    ctx.beginPath()
    ctx.arc(x, y, 7, 0, Math.PI * 2)
    ctx.fill()
    ctx.fillStyle = 'rgba(255, 255, 255, 0.95)'
    ctx.beginPath()
    ctx.arc(x, y, 1.4, 0, Math.PI * 2)
    ctx.fill()
  }
}

function hand(ctx: CanvasRenderingContext2D, angle: number, length: number, tail: number, width: number, colour: string): void {
  ctx.save()
  ctx.rotate(angle)
  ctx.strokeStyle = colour
  ctx.lineWidth = width
  ctx.lineCap = 'round'
  ctx.beginPath()
  ctx.moveTo(0, tail)
  ctx.lineTo(0, -length)
  ctx.stroke()
  ctx.restore()
}

function paintClock(ctx: CanvasRenderingContext2D, w: number, h: number, now: Date): void {
  const { x, y, radius: r } = clockPlacement(w, h)
  const angles = handAngles(now)
  ctx.save()
  ctx.translate(x, y)

  ctx.shadowColor = 'rgba(60, 50, 120, 0.14)'
  ctx.shadowBlur = 40
  ctx.shadowOffsetY = 12
  const face = ctx.createLinearGradient(-r, -r, r, r)
  face.addColorStop(0, 'rgba(255, 255, 255, 0.62)')
  face.addColorStop(1, 'rgba(255, 255, 255, 0.32)')
  ctx.fillStyle = face
  ctx.beginPath()
  ctx.arc(0, 0, r, 0, Math.PI * 2)
  ctx.fill()
  ctx.shadowColor = 'transparent'
  ctx.strokeStyle = 'rgba(255, 255, 255, 0.85)'
  ctx.lineWidth = 1.2
  ctx.stroke()

  for (let k = 0; k < 60; k++) {
    const major = k % 5 === 0
    const a = (k / 60) * Math.PI * 2
    const outer = r * 0.9
    const inner = outer - (major ? r * 0.08 : r * 0.035)
    ctx.strokeStyle = major ? 'rgba(52, 48, 86, 0.62)' : 'rgba(52, 48, 86, 0.22)'
    ctx.lineWidth = major ? 2 : 1
    ctx.beginPath()
    ctx.moveTo(Math.sin(a) * inner, -Math.cos(a) * inner)
    ctx.lineTo(Math.sin(a) * outer, -Math.cos(a) * outer)
    ctx.stroke()
  }

  const arc = ctx.createLinearGradient(-r, -r, r, r)
  arc.addColorStop(0, '#5b5bd6')
  arc.addColorStop(1, '#e08a5c')
  ctx.strokeStyle = arc
  ctx.lineWidth = 3
  ctx.lineCap = 'round'
  ctx.beginPath()
  ctx.arc(0, 0, r * 0.97, -Math.PI / 2, -Math.PI / 2 + angles.secondsShare * Math.PI * 2)
  ctx.stroke()

  hand(ctx, angles.hour, r * 0.5, r * 0.06, Math.max(3, r * 0.028), 'rgba(40, 38, 64, 0.88)')
  hand(ctx, angles.minute, r * 0.72, r * 0.08, Math.max(2, r * 0.018), 'rgba(40, 38, 64, 0.8)')
  hand(ctx, angles.second, r * 0.8, r * 0.14, 1.4, '#e08a5c')
  ctx.fillStyle = '#e08a5c'
  ctx.beginPath()
  ctx.arc(0, 0, 3.5, 0, Math.PI * 2)
  ctx.fill()
  ctx.restore()
}

export function paintScene(ctx: CanvasRenderingContext2D, w: number, h: number, elapsedMs: number, now: Date): void {
  paintBackground(ctx, w, h)
  paintLines(ctx, w, h, elapsedMs)
  paintParticles(ctx, w, h, elapsedMs)
  paintClock(ctx, w, h, now)
}
