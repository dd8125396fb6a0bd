// Test support: answers an axios client's requests in memory and records what was sent.
import { AxiosError, AxiosHeaders, type AxiosInstance, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios'

export interface SentRequest {
  method: string
  url: string
  params: unknown
  data: unknown
  headers: Record<string, unknown>
  timeout: number | undefined
}

export type FakeAnswer = { status: number; data?: unknown } | 'network-error'

export function answerWith(client: AxiosInstance, answer: (req: SentRequest) => FakeAnswer): SentRequest[] {
  const sent: SentRequest[] = []
  client.defaults.adapter = async (config: InternalAxiosRequestConfig) => {
    const req: SentRequest = {
      method: (config.method ?? 'get').toUpperCase(),
      url: config.url ?? '',
      params: config.params,
      data: typeof config.data === 'string' ? JSON.parse(config.data) : config.data,
      headers: AxiosHeaders.from(config.headers).toJSON(),
      timeout: config.timeout,
    }
    sent.push(req)
    const result = answer(req)
    if (result === 'network-error') throw new AxiosError('Network Error', AxiosError.ERR_NETWORK, config)
    const response: AxiosResponse = { status: result.status, statusText: '', data: result.data, headers: {}, config }
    if (result.status >= 200 && result.status < 300) return response
    throw new AxiosError(`Request failed with status code ${result.status}`, AxiosError.ERR_BAD_REQUEST, config, null, response)
  }
  return sent
}
