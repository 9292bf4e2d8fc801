#pragma once
// The twelve weights that turn hourly sol-air temperature differences into the equivalent
// temperature difference of heavy ('H'), medium ('M') and light ('L') walls.
class CResponse {
 public:
  CResponse() = default;
  CResponse(const CResponse&) = default;
  CResponse& operator=(const CResponse&) = default;
  virtual ~CResponse() = default;

  // Weight n (1 to 12) of the class; 0 for any other class or n.
  double CResponse_cal(int wallClass, int n) const;

 private:
  double CHigh_cal(int n) const;
  double CMid_cal(int n) const;
  double CLight_cal(int n) const;
};
