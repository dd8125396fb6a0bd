// The shareable wake check-in card: a 900 × 1320 picture drawn on a canvas.

export const CARD_WIDTH = 900
export const CARD_HEIGHT = 1320
const PHOTO_HEIGHT = 1050
const FONT = "'PingFang SC', 'Microsoft YaHei', system-ui, sans-serif"
const QR_X = 668
const QR_Y = 1100
const QR_SIZE = 166

export const WAKE_BACKGROUNDS = [
  { id: 'morning-lake', name: '晨湖微光' },
  { id: 'coast-morning', name: '海边日出' },
  { id: 'forest-light', name: '林间晨光' },
  { id: 'meadow-sun', name: '草地初晴' },
  { id: 'park-run', name: '晨跑时刻' },
  { id: 'mountain-path', name: '山间小路' },
  { id: 'window-morning', name: '窗边晨光' },
] as const

export function backgroundSource(index: number): string {
  const bg = WAKE_BACKGROUNDS[((index % WAKE_BACKGROUNDS.length) + WAKE_BACKGROUNDS.length) % WAKE_BACKGROUNDS.length]!
  return `/images/wake/${bg.id}.svg`
}

/** Another background than the current one, picked at random. */
export function otherBackground(current: number, random: () => number = Math.random): number {
  const step = 1 + Math.floor(random() * (WAKE_BACKGROUNDS.length - 1))
  return (current + step) % WAKE_BACKGROUNDS.length
}

export interface WakeCardModel {
  day: string
  time: string
  timezone: string
  meaning: 'wake' | 'checkin'
  streak: number
  total: number
  backfilled: boolean
}

export interface WakeCardTexts {
  /** The language the texts are in, for the date. */
  locale: string
  product: string
  today: string
  backfilled: string
  wakeLabel: string
  checkinLabel: string
  headline: string
  subline: string
  streak: string
  total: string
  days: string
  footerLine: string
  scanHint: string
  footnote: string
}

export function cardFileName(day: string): string {
  return `Velquora-checkin-${day}.png`
}

/** "2026年3月10日 周二" in Chinese, else the locale's long date with its short weekday ("Tue, Mar 10, 2026"). */
export function cardDate(day: string, locale = 'zh'): string {
  const [y, m, d] = day.split('-').map(Number) as [number, number, number]
  if (!locale.startsWith('zh')) {
    return new Date(Date.UTC(y, m - 1, d)).toLocaleDateString(locale, { weekday: 'short', year: 'numeric', month: 'short', day: 'numeric', timeZone: 'UTC' })
  }
  const weekday = new Date(Date.UTC(y, m - 1, d)).toLocaleDateString('zh-CN', { weekday: 'short', timeZone: 'UTC' })
  return `${y}年${m}月${d}日 ${weekday}`
}

function cover(ctx: CanvasRenderingContext2D, image: CanvasImageSource & { width: number; height: number }): void {
  const scale = Math.max(CARD_WIDTH / image.width, PHOTO_HEIGHT / image.height)
  const w = image.width * scale
  const h = image.height * scale
  ctx.drawImage(image, (CARD_WIDTH - w) / 2, (PHOTO_HEIGHT - h) / 2, w, h)
}

function roundRect(ctx: CanvasRenderingContext2D, x: number, y: number, w: number, h: number, r: number): void {
  ctx.beginPath()
  ctx.moveTo(x + r, y)
  ctx.arcTo(x + w, y, x + w, y + h, r)
  ctx.arcTo(x + w, y + h, x, y + h, r)
  ctx.arcTo(x, y + h, x, y, r)
  ctx.arcTo(x, y, x + w, y, r)
  ctx.closePath()
}

export interface WakeCardPictures {
  background: (CanvasImageSource & { width: number; height: number }) | null
  qr: CanvasImageSource | null
}

export function drawWakeCard(ctx: CanvasRenderingContext2D, model: WakeCardModel, texts: WakeCardTexts, siteAddress: string, pictures: WakeCardPictures): void {
  const font = (size: number, weight = 400) => `${weight} ${size}px ${FONT}`
  ctx.clearRect(0, 0, CARD_WIDTH, CARD_HEIGHT)
  ctx.fillStyle = '#e9efe9'
  ctx.fillRect(0, 0, CARD_WIDTH, PHOTO_HEIGHT)
  if (pictures.background) cover(ctx, pictures.background)
  const veil = ctx.createLinearGradient(0, 0, 0, PHOTO_HEIGHT)
  veil.addColorStop(0, 'rgba(255,251,241,0.48)')
  veil.addColorStop(0.6, 'rgba(255,251,241,0.30)')
  veil.addColorStop(1, 'rgba(255,251,241,0.12)')
  ctx.fillStyle = veil
  ctx.fillRect(0, 0, CARD_WIDTH, PHOTO_HEIGHT)

  ctx.fillStyle = '#1f2a24'
  ctx.textBaseline = 'alphabetic'
  ctx.textAlign = 'left'
  ctx.font = font(32, 600)
  ctx.fillText(texts.product, 66, 92)
  ctx.textAlign = 'right'
  ctx.fillText(model.backfilled ? texts.backfilled : texts.today, 834, 92)
  ctx.textAlign = 'left'
  ctx.font = font(30)
  ctx.fillText(cardDate(model.day, texts.locale), 66, 174)
  ctx.font = font(150, 700)
  ctx.fillText(model.time, 56, 330)
  ctx.font = font(30)
  ctx.fillText(model.meaning === 'wake' ? texts.wakeLabel : texts.checkinLabel, 66, 390)
  ctx.font = font(44, 600)
  ctx.fillText(texts.headline, 66, 640)
  ctx.font = font(26)
  ctx.fillText(texts.subline, 66, 696)

  ctx.fillStyle = 'rgba(255,255,255,0.78)'
  roundRect(ctx, 60, 810, 780, 176, 28)
  ctx.fill()
  ctx.fillStyle = '#1f2a24'
  for (const [i, label, value] of [[0, texts.streak, model.streak], [1, texts.total, model.total]] as const) {
    const x = 110 + i * 390
    ctx.font = font(26)
    ctx.fillText(label, x, 864)
    ctx.font = font(72, 700)
    ctx.fillText(String(value), x, 950)
    const width = ctx.measureText(String(value)).width
    ctx.font = font(28)
    ctx.fillText(texts.days, x + width + 10, 950)
  }

  ctx.fillStyle = '#fffcf6'
  ctx.fillRect(0, PHOTO_HEIGHT, CARD_WIDTH, CARD_HEIGHT - PHOTO_HEIGHT)
  ctx.fillStyle = '#1f2a24'
  ctx.font = font(32, 600)
  ctx.fillText(texts.product, 66, 1120)
  ctx.fillStyle = '#5b6660'
  ctx.font = font(24)
  ctx.fillText(texts.footerLine, 66, 1162)
  ctx.fillText(texts.scanHint, 66, 1204)
  ctx.fillText(siteAddress, 66, 1246)
  ctx.font = font(20)
  ctx.fillText(texts.footnote, 66, 1288)
  if (pictures.qr) {
    ctx.imageSmoothingEnabled = false
    ctx.drawImage(pictures.qr, QR_X, QR_Y, QR_SIZE, QR_SIZE)
    ctx.imageSmoothingEnabled = true
  }
}
