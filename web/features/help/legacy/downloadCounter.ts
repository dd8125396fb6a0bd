import { apiEnvironment } from '@/core/api/apiEnvironment'

const COUNTER_TIMEOUT_MS = 10_000

export interface DownloadRecord {
  platform: string
  version: string
}

/** Counts a client download. The counter is public: no token goes with it, and its answer is ignored. */
export async function recordDownload(entry: DownloadRecord, send: typeof fetch = fetch): Promise<void> {
  try {
    await send(`${apiEnvironment.getCurrentApiUrl().replace(/\/+$/, '')}/admin/downloads/record`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ platform: entry.platform, version: entry.version }),
      credentials: 'omit',
      signal: AbortSignal.timeout(COUNTER_TIMEOUT_MS),
    })
  } catch (error) {
    console.warn('download counter failed', error)
  }
}
