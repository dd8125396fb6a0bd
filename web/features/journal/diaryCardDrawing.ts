// Draws the review card on a 2D context at full size; the caller scales for the preview.
import { CARD, cardDateText, type CardLayout } from './diaryCardLayout'
import type { CardTheme } from './diaryCardThemes'

const FALLBACK_FONTS = "'PingFang SC', 'Microsoft YaHei', 'Helvetica Neue', Arial, sans-serif"
const QR_BOX = 128
const QR_SIZE = 112

export interface CardFonts {
  serif: string
  sans: string
}

export interface CardDrawing {
  date: string
  layout: CardLayout
  theme: CardTheme
  fonts: CardFonts
  siteAddress: string
  qr: CanvasImageSource | null
}

export function cardFonts(root: Element = document.documentElement): CardFonts {
  const style = getComputedStyle(root)
  const read = (name: string) => style.getPropertyValue(name).trim() || FALLBACK_FONTS
  return { serif: read('--bv-app-serif'), sans: read('--bv-app-sans') }
}

function line(ctx: CanvasRenderingContext2D, x1: number, y1: number, x2: number, y2: number): void {
  ctx.moveTo(x1, y1)
  ctx.lineTo(x2, y2)
}

function paintBackground(ctx: CanvasRenderingContext2D, theme: CardTheme, height: number): void {
  const { width } = CARD
  const bg = theme.background
  if (typeof bg === 'string') ctx.fillStyle = bg
  else {
    const gradient = bg.gradient === 'vertical' ? ctx.createLinearGradient(0, 0, 0, height) : ctx.createLinearGradient(0, 0, width, height)
    for (const [at, colour] of bg.stops) gradient.addColorStop(at, colour)
    ctx.fillStyle = gradient
  }
  ctx.fillRect(0, 0, width, height)
  if (theme.pattern === 'grid') {
    ctx.strokeStyle = 'rgba(0, 0, 0, 0.07)'
    ctx.lineWidth = 0.8
    ctx.beginPath()
    for (let x = 0; x <= width; x += 60) line(ctx, x, 0, x, height)
    for (let y = 0; y <= height; y += 60) line(ctx, 0, y, width, y)
    ctx.stroke()
  } else if (theme.pattern === 'diagonal-lines') {
    ctx.strokeStyle = 'rgba(255,255,255,0.04)'
    ctx.lineWidth = 1.5
    ctx.beginPath()
    // Parallel to the diagonal from the top left to the bottom right.
    const slope = height / width
    for (let offset = -height; offset <= height; offset += 100) line(ctx, 0, offset, width, offset + slope * width)
    ctx.stroke()
  }
}

function rule(ctx: CanvasRenderingContext2D, y: number, colour: string): void {
  ctx.strokeStyle = colour
  ctx.lineWidth = 2
  ctx.beginPath()
  ctx.moveTo(CARD.margin, y)
  ctx.lineTo(CARD.width - CARD.margin, y)
  ctx.stroke()
}

function roundedRect(ctx: CanvasRenderingContext2D, x: number, y: number, size: number, radius: number): void {
  ctx.beginPath()
  ctx.moveTo(x + radius, y)
  ctx.arcTo(x + size, y, x + size, y + size, radius)
  ctx.arcTo(x + size, y + size, x, y + size, radius)
  ctx.arcTo(x, y + size, x, y, radius)
  ctx.arcTo(x, y, x + size, y, radius)
  ctx.closePath()
}

export function drawCard(ctx: CanvasRenderingContext2D, card: CardDrawing): void {
  const { layout, theme, fonts } = card
  const { height } = layout
  const footerTop = height - CARD.footerHeight
  paintBackground(ctx, theme, height)
  ctx.textBaseline = 'alphabetic'
  ctx.textAlign = 'left'

  ctx.fillStyle = theme.date
  ctx.font = `300 ${CARD.dateFontSize}px ${fonts.serif}`
  ctx.fillText(cardDateText(card.date), CARD.margin, CARD.dateBaseline)
  rule(ctx, CARD.ruleY, theme.rule)

  ctx.fillStyle = theme.text
  ctx.font = `400 ${layout.fontSize}px ${fonts.sans}`
  let baseline = CARD.textTop + layout.fontSize
  layout.lines.forEach((rows, index) => {
    if (index > 0) baseline += layout.gap
    for (const row of rows) {
      ctx.fillText(row, CARD.margin, baseline)
      baseline += layout.lineHeight
    }
  })

  rule(ctx, footerTop, theme.rule)
  if (card.qr) {
    const boxX = CARD.width - CARD.margin - QR_SIZE - 8
    const boxY = footerTop + 28 - 8
    ctx.fillStyle = '#ffffff'
    roundedRect(ctx, boxX, boxY, QR_BOX, 10)
    ctx.fill()
    ctx.drawImage(card.qr, boxX + 8, boxY + 8, QR_SIZE, QR_SIZE)
    ctx.fillStyle = theme.footer
    ctx.font = `22px ${fonts.sans}`
    ctx.textAlign = 'center'
    ctx.fillText('扫码访问', boxX + QR_BOX / 2, boxY + 8 + QR_SIZE + 36)
    ctx.textAlign = 'left'
  }
  ctx.fillStyle = theme.footer
  ctx.font = `bold 36px ${fonts.serif}`
  ctx.fillText('溪笺', CARD.margin, footerTop + 78)
  ctx.font = `300 25px ${fonts.sans}`
  ctx.fillText(card.siteAddress, CARD.margin, footerTop + 120)
}
