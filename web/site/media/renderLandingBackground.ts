// Renders the landing page's background video and its poster: soft light drifting over the brand's teal and
// indigo, drawn on a canvas in Chromium and recorded with MediaRecorder as H.264 in MP4 (no encoder needed
// on the machine). The drawing is a function of time with whole periods over the clip; MediaRecorder's last
// fragment may come up a little short, and the shapes drift slowly enough that the loop's small jump does not show.
// Run: npx tsx web/site/media/renderLandingBackground.ts   (writes web/public/images/landing/)
import { execFileSync } from 'node:child_process'
import { mkdirSync, writeFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'

const out = fileURLToPath(new URL('../../public/images/landing/', import.meta.url))
const WIDTH = 640
const HEIGHT = 360
const SECONDS = 8
const FPS = 12
// Soft shapes at this size need little: about 90 KB for the whole clip.
const BITS_PER_SECOND = 300_000

function draw(ctx: CanvasRenderingContext2D, t: number, width: number, height: number, seconds: number): void {
  const turn = (2 * Math.PI * t) / seconds
  const base = ctx.createLinearGradient(0, 0, width, height)
  base.addColorStop(0, '#f4f3fb')
  base.addColorStop(1, '#e9f6f4')
  ctx.fillStyle = base
  ctx.fillRect(0, 0, width, height)
  // [centre x, centre y, radius, drift x, drift y, periods per clip, colour]
  const lights: [number, number, number, number, number, number, string][] = [
    [0.22, 0.35, 0.55, 0.08, 0.06, 1, 'rgba(20, 168, 154, 0.30)'],
    [0.78, 0.3, 0.5, 0.07, 0.09, 1, 'rgba(91, 91, 214, 0.28)'],
    [0.55, 0.8, 0.6, 0.1, 0.05, 2, 'rgba(128, 121, 234, 0.22)'],
    [0.1, 0.9, 0.4, 0.05, 0.07, 2, 'rgba(47, 158, 143, 0.20)'],
  ]
  for (const [x, y, r, dx, dy, periods, colour] of lights) {
    const cx = (x + dx * Math.sin(turn * periods)) * width
    const cy = (y + dy * Math.cos(turn * periods)) * height
    const glow = ctx.createRadialGradient(cx, cy, 0, cx, cy, r * width)
    glow.addColorStop(0, colour)
    glow.addColorStop(1, 'rgba(255, 255, 255, 0)')
    ctx.fillStyle = glow
    ctx.fillRect(0, 0, width, height)
  }
}

const chromiumPath = process.env.CHROMIUM_PATH || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim()
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--disable-gpu', '--no-first-run'] })
try {
  const page = await browser.newPage()
  const { video, poster } = await page.evaluate(
    async ({ drawSource, width, height, seconds, fps, bits }) => {
      const paint = new Function(`return (${drawSource})`)() as typeof draw
      const canvas = document.createElement('canvas')
      canvas.width = width
      canvas.height = height
      document.body.append(canvas)
      const ctx = canvas.getContext('2d')!
      paint(ctx, 0, width, height, seconds)
      const posterUrl = canvas.toDataURL('image/webp', 0.8)
      const type = 'video/mp4;codecs=avc1.42E01E'
      if (!MediaRecorder.isTypeSupported(type)) throw new Error(`this Chromium cannot record ${type}`)
      const stream = canvas.captureStream(0)
      const track = stream.getVideoTracks()[0] as CanvasCaptureMediaStreamTrack
      const recorder = new MediaRecorder(stream, { mimeType: type, videoBitsPerSecond: bits })
      const chunks: Blob[] = []
      recorder.ondataavailable = (e) => chunks.push(e.data)
      const stopped = new Promise((resolve) => { recorder.onstop = resolve })
      recorder.start()
      // One frame per tick of real time, each drawn at its exact clip time, so timing jitter moves no shape.
      for (let frame = 0; frame < seconds * fps; frame++) {
        paint(ctx, frame / fps, width, height, seconds)
        track.requestFrame()
        await new Promise((resolve) => setTimeout(resolve, 1000 / fps))
      }
      recorder.stop()
      await stopped
      const bytes = new Uint8Array(await new Blob(chunks, { type }).arrayBuffer())
      let binary = ''
      for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000))
      return { video: btoa(binary), poster: posterUrl.slice(posterUrl.indexOf(',') + 1) }
    },
    { drawSource: draw.toString(), width: WIDTH, height: HEIGHT, seconds: SECONDS, fps: FPS, bits: BITS_PER_SECOND },
  )
  mkdirSync(out, { recursive: true })
  writeFileSync(`${out}background.mp4`, Buffer.from(video, 'base64'))
  writeFileSync(`${out}background-poster.webp`, Buffer.from(poster, 'base64'))
  console.log(`wrote ${out}background.mp4 (${Buffer.from(video, 'base64').length} bytes) and background-poster.webp`)
} finally {
  await browser.close()
}
