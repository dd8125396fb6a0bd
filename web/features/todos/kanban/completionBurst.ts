// The burst of coloured particles at the pointer when a todo is completed.

const COLORS = ['#ff6b6b', '#feca57', '#48dbfb', '#1dd1a1', '#5f27cd', '#ff9ff3', '#54a0ff', '#00d2d3', '#ff9f43', '#10ac84', '#ee5253', '#c8d6e5']
const FIRST_WAVE = 50
const SECOND_WAVE = 30
const SECOND_WAVE_DELAY_MS = 50
const DURATION_MS = 900

function wave(x: number, y: number, count: number): void {
  const layer = document.createElement('div')
  layer.setAttribute('aria-hidden', 'true')
  Object.assign(layer.style, { position: 'fixed', inset: '0', pointerEvents: 'none', zIndex: '3000', overflow: 'hidden' })
  for (let i = 0; i < count; i++) {
    const dot = document.createElement('span')
    const size = 4 + Math.random() * 5
    Object.assign(dot.style, {
      position: 'absolute',
      left: `${x - size / 2}px`,
      top: `${y - size / 2}px`,
      width: `${size}px`,
      height: `${size}px`,
      borderRadius: Math.random() < 0.5 ? '50%' : '2px',
      background: COLORS[i % COLORS.length],
    })
    const angle = Math.random() * Math.PI * 2
    const distance = 60 + Math.random() * 120
    const dx = Math.cos(angle) * distance
    const dy = Math.sin(angle) * distance + 40
    dot.animate?.(
      [
        { transform: 'translate(0, 0) scale(1)', opacity: 1 },
        { transform: `translate(${dx}px, ${dy}px) scale(0.6)`, opacity: 0 },
      ],
      { duration: DURATION_MS * (0.7 + Math.random() * 0.3), easing: 'cubic-bezier(0.2, 0.8, 0.4, 1)', fill: 'forwards' },
    )
    layer.appendChild(dot)
  }
  document.body.appendChild(layer)
  setTimeout(() => layer.remove(), DURATION_MS + 100)
}

export function completionBurst(x: number, y: number): void {
  if (typeof document === 'undefined') return
  if (window.matchMedia?.('(prefers-reduced-motion: reduce)').matches) return
  wave(x, y, FIRST_WAVE)
  setTimeout(() => wave(x, y, SECOND_WAVE), SECOND_WAVE_DELAY_MS)
}
