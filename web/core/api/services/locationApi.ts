import { apiClient } from '../apiClient'
import type { ApiEnvelope } from '../apiEnvelope'

export const locationApi = {
  /** The city name of a place, or "" when the service names none. */
  resolveCity: (latitude: number, longitude: number) =>
    apiClient
      .post<ApiEnvelope<{ city?: string }>>('/location/reverse-geocode', { latitude, longitude })
      .then((r) => r.data?.data?.city || ''),
}
