// The work calendar's month load: its 42 day requests sent at once, against the same requests sent one
// after another, with 30 ms added to every answer by the development service.
// Run: npx tsx bench/calendarMonth.bench.ts
import { signInDemo, startDevService } from './devService'

const PORT = 3917
const DELAY_MS = 30
const ROUNDS = 7
const TARGET = 0.3

function gridDays(): string[] {
  // The December 2026 grid: Monday 30 November to Sunday 10 January.
  const start = Date.UTC(2026, 10, 30, 12)
  return Array.from({ length: 42 }, (_, i) => new Date(start + i * 86_400_000).toISOString().slice(0, 10))
}

async function main(): Promise<void> {
  const service = await startDevService(PORT)
  try {
    const token = await signInDemo(service.api)
    const headers = { Authorization: `Bearer ${token}` }
    const fault = await fetch(`${service.controls}/faults`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ method: 'GET', path: '/todos', delayMs: DELAY_MS }),
    })
    if (!fault.ok) throw new Error(`fault injection refused: ${fault.status}`)
    const days = gridDays()
    const day = async (d: string) => {
      const answer = await fetch(`${service.api}/todos?taskDate=${d}`, { headers })
      if (!answer.ok) throw new Error(`${d}: ${answer.status}`)
      await answer.json()
    }
    const parallel = async () => void (await Promise.all(days.map(day)))
    const serial = async () => {
      for (const d of days) await day(d)
    }
    const time = async (run: () => Promise<void>) => {
      const start = performance.now()
      await run()
      return performance.now() - start
    }
    await parallel()
    await serial()
    const ratios: number[] = []
    for (let i = 0; i < ROUNDS; i++) {
      const [p, s] = [await time(parallel), await time(serial)]
      ratios.push(p / s)
      console.log(`round ${i + 1}: at once ${p.toFixed(0)} ms, one by one ${s.toFixed(0)} ms, ratio ${(p / s).toFixed(3)}`)
    }
    const median = [...ratios].sort((a, b) => a - b)[Math.floor(ROUNDS / 2)]!
    console.log(`median ratio ${median.toFixed(3)} (target ≤ ${TARGET})`)
    if (median > TARGET) process.exitCode = 1
  } finally {
    await service.stop()
  }
}

void main()
