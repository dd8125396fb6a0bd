// What the e-mail tab shows of a job: progress, elapsed time and the rough time left.

export interface EmailJob {
  status: string
  total: number
  sent: number
  failed: number
  errors: { email: string; error: string }[]
  startedAt?: string
  finishedAt?: string | null
}

const num = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0)

export function progressPercent(job: EmailJob): number {
  const total = num(job.total)
  return total > 0 ? Math.round(((num(job.sent) + num(job.failed)) / total) * 100) : 0
}

/** Half a second a mail. */
export function remainingSeconds(job: EmailJob): number {
  return Math.max(0, Math.ceil((num(job.total) - num(job.sent) - num(job.failed)) * 0.5))
}

export function durationText(ms: number): string {
  const seconds = Math.max(0, Math.floor(ms / 1000))
  return seconds < 60 ? `${seconds}秒` : `${Math.floor(seconds / 60)}分${seconds % 60}秒`
}

/** From the start to the end, or to now while it runs. */
export function elapsedMs(job: EmailJob, now: number): number {
  const start = job.startedAt ? Date.parse(job.startedAt) : NaN
  if (Number.isNaN(start)) return 0
  const end = job.finishedAt ? Date.parse(job.finishedAt) : now
  return Math.max(0, (Number.isNaN(end) ? now : end) - start)
}
