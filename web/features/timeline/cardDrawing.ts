// Draws the day card at full size on a 2D context; the caller scales for the preview.
import { CARD_FONT, CARD_MARGIN, CARD_WIDTH, type CardLayout } from './cardLayout'
import type { DayCardTheme } from './cardThemes'
import { weekdayLabel } from './timelineDates'

export interface DayCardDrawing {
  date: string
  layout: CardLayout
  theme: DayCardTheme
  siteAddress: string
  qr: CanvasImageSource | null
}

const QR_SIZE = 112
const QR_PAD = 8

function paintBackground(ctx: CanvasRenderingContext2D, theme: DayCardTheme, height: number): void {
  const bg = theme.background
  if (typeof bg === 'string') ctx.fillStyle = bg
  else {
    const g = bg.gradient === 'vertical' ? ctx.createLinearGradient(0, 0, 0, height) : ctx.createLinearGradient(0, 0, CARD_WIDTH, height)
    for (const [at, colour] of bg.stops) g.addColorStop(at, colour)
    ctx.fillStyle = g
  }
  ctx.fillRect(0, 0, CARD_WIDTH, height)
  if (theme.pattern === 'dots') {
    ctx.fillStyle = 'rgba(0,0,0,0.07)'
    for (let x = 27; x < CARD_WIDTH; x += 54) {
      for (let y = 27; y < height; y += 54) {
        ctx.beginPath()
        ctx.arc(x, y, 2.5, 0, Math.PI * 2)
        ctx.fill()
      }
    }
  } else if (theme.pattern === 'diagonal-lines') {
    ctx.strokeStyle = 'rgba(255,255,255,0.04)'
    ctx.lineWidth = 1.5
    ctx.beginPath()
    for (let offset = -height; offset <= height; offset += 100) {
      ctx.moveTo(0, offset)
      ctx.lineTo(CARD_WIDTH, offset + height)
    }
    ctx.stroke()
  }
}

function rule(ctx: CanvasRenderingContext2D, y: number, colour: string, width: number, inset = 0): void {
  ctx.strokeStyle = colour
  ctx.lineWidth = width
  ctx.beginPath()
  ctx.moveTo(CARD_MARGIN + inset, y)
  ctx.lineTo(CARD_WIDTH - CARD_MARGIN - inset, y)
  ctx.stroke()
}

function text(ctx: CanvasRenderingContext2D, value: string, x: number, y: number, font: string, colour: string, align: CanvasTextAlign = 'left'): void {
  ctx.font = font
  ctx.fillStyle = colour
  ctx.textAlign = align
  ctx.fillText(value, x, y)
}

export const cardDateText = (date: string) =>
  `${Number(date.slice(0, 4))}年${Number(date.slice(5, 7))}月${Number(date.slice(8, 10))}日  ${weekdayLabel(date)}`

export function drawDayCard(ctx: CanvasRenderingContext2D, card: DayCardDrawing): void {
  const { layout, theme } = card
  const font = (size: number, weight = 400) => `${weight} ${size}px ${CARD_FONT}`
  paintBackground(ctx, theme, layout.height)
  ctx.textBaseline = 'alphabetic'
  text(ctx, cardDateText(card.date), CARD_MARGIN, 118, font(41, 300), theme.text)
  if (layout.records.length) text(ctx, layout.summary, CARD_MARGIN, 172, font(28), theme.date)
  rule(ctx, 210, theme.line, 2)
  if (layout.records.length === 0) {
    text(ctx, layout.summary, CARD_WIDTH / 2, (210 + layout.height - 240) / 2, font(36), theme.date, 'center')
  }
  ctx.textBaseline = 'top'
  for (const r of layout.records) {
    text(ctx, r.time, CARD_MARGIN, r.timeY, font(28), theme.time)
    text(ctx, r.duration, CARD_WIDTH - CARD_MARGIN, r.timeY, font(28), theme.time, 'right')
    r.lines.forEach((line, i) => text(ctx, line, CARD_MARGIN, r.contentY + i * 54, font(34), theme.text))
    if (r.tagsY !== null) text(ctx, r.tags, CARD_MARGIN, r.tagsY, font(26), theme.tag)
    if (r.separatorY !== null) rule(ctx, r.separatorY, theme.line, 1.5, 30)
  }
  const footerTop = layout.height - 240
  rule(ctx, footerTop, theme.line, 2)
  ctx.textBaseline = 'alphabetic'
  text(ctx, '溪笺', CARD_MARGIN, footerTop + 78, font(36, 700), theme.text)
  text(ctx, card.siteAddress, CARD_MARGIN, footerTop + 120, font(25), theme.footer)
  if (card.qr) {
    const x = CARD_WIDTH - CARD_MARGIN - QR_SIZE
    const y = footerTop + 28
    ctx.fillStyle = '#ffffff'
    ctx.beginPath()
    ctx.roundRect(x - QR_PAD, y - QR_PAD, QR_SIZE + QR_PAD * 2, QR_SIZE + QR_PAD * 2, 10)
    ctx.fill()
    ctx.drawImage(card.qr, x, y, QR_SIZE, QR_SIZE)
    ctx.textBaseline = 'top'
    text(ctx, '扫码访问', x + QR_SIZE / 2, y + QR_SIZE + QR_PAD + 10, font(22), theme.footer, 'center')
  }
}
