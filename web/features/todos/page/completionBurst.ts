// The burst of coloured particles at the pointer when a todo is marked done from a menu or a card.
const COLORS = ['#ff6b6b', '#feca57', '#48dbfb', '#1dd1a1', '#5f27cd', '#ff9ff3', '#54a0ff', '#00d2d3', '#ff9f43', '#10ac84', '#ee5253', '#c8d6e5']
const FIRST = 50
const SECOND = 30
const SECOND_DELAY_MS = 50
const LIFE_MS = 1000

function spawn(x: number, y: number, count: number): void {
  if (typeof document === 'undefined' || window.matchMedia?.('(prefers-reduced-motion: reduce)').matches) return
  for (let i = 0; i < count; i++) {
    const dot = document.createElement('span')
    const angle = Math.random() * Math.PI * 2
    const distance = 40 + Math.random() * 120
    Object.assign(dot.style, {
      position: 'fixed', left: `${x}px`, top: `${y}px`, width: '7px', height: '7px', borderRadius: '50%',
      background: COLORS[i % COLORS.length], pointerEvents: 'none', zIndex: '2000',
    })
    dot.setAttribute('aria-hidden', 'true')
    document.body.append(dot)
    const animation = dot.animate?.(
      [{ transform: 'translate(0, 0)', opacity: 1 }, { transform: `translate(${Math.cos(angle) * distance}px, ${Math.sin(angle) * distance}px)`, opacity: 0 }],
      { duration: LIFE_MS * (0.6 + Math.random() * 0.4), easing: 'cubic-bezier(.2,.8,.3,1)' },
    )
    if (animation) animation.onfinish = () => dot.remove()
    else window.setTimeout(() => dot.remove(), LIFE_MS)
  }
}

export function completionBurst(x: number, y: number): void {
  spawn(x, y, FIRST)
  window.setTimeout(() => spawn(x, y, SECOND), SECOND_DELAY_MS)
}
